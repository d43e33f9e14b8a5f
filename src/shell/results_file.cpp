/*
 * Builds the text of the results file, writes it and shows it page by page. Reports are handled as
 * lists of lines without line ends; JoinLines adds CR LF on the way to the file and SplitLines
 * takes it off on the way back. StartResultsFile has to run before the first AppendReport of a
 * run, since it empties the file. File failures are shown to the user and not returned to the
 * caller.
 */
#include "shell/results_file.h"

#include "shell/notices.h"

namespace korval::shell {
namespace {

constexpr int kLinesPerPage = 18;
constexpr size_t kShownLineLength = 123;
constexpr int kLinePauseMs = 300;
constexpr size_t kBoxInside = 52;

// The 52 characters inside the box and a star at each side.
const std::string kStars(54, '*');
const std::string kBoxEmpty = "*" + std::string(kBoxInside, ' ') + "*";

// The lines of a file: a last line without a line end counts; CR before LF is dropped.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // Steps over the LF, or past the end of the text, which ends the loop. "a\r\nb" and
    // "a\r\nb\r\n" both give two lines, and an empty text gives none.
    start = end + 1;
  }
  return lines;
}

}  // namespace

Lines ResultsBanner() {
  Lines banner = {""};
  for (const char* line : {
           "******************************************************",
           "*                 KORVAL Ver. 5.4                    *",
           "*                                                    *",
           "*  Do NOT attempt to mix any gases unless you are a  *",
           "*  certified gas mixer!                              *",
           "*                                                    *",
           "*  Always verify the results from KORVAL using hand  *",
           "*  calculations or a different mixing program!       *",
           "*                                                    *",
           "*  Always analyze your gas prior to diving!          *",
           "*                                                    *",
           "*  Do NOT attempt to dive NITROX or TRIMIX unless    *",
           "*  you are certified to do so!                       *",
           "*                                                    *",
           "******************************************************",
       }) {
    banner.emplace_back(line);
  }
  banner.insert(banner.end(), 3, "");
  return banner;
}

Lines ReportHeader(int emptyLines, std::string_view title) {
  // `emptyLines` must not be negative: the cast would turn it into a huge count.
  Lines lines(static_cast<size_t>(emptyLines), "");
  std::string inside(title.substr(0, kBoxInside));
  // A longer title is cut and a shorter one padded with blanks, so the right-hand star stays in
  // its column.
  inside.resize(kBoxInside, ' ');
  lines.push_back(kStars);
  lines.push_back(kBoxEmpty);
  lines.push_back("*" + inside + "*");
  lines.push_back(kBoxEmpty);
  lines.push_back(kStars);
  lines.emplace_back();
  return lines;
}

std::string JoinLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void StartResultsFile(Context& ctx) {
  FileStatus status = ctx.files.Truncate(kResultsFileName);
  // The banner is tried only after the file was emptied, so at most one problem is shown.
  if (status.ok) status = ctx.files.Append(kResultsFileName, JoinLines(ResultsBanner()), false);
  if (!status.ok) ShowFileProblem(ctx.console, kResultsFileName, status);
}

void AppendReport(Context& ctx, const Lines& report) {
  const FileStatus status = ctx.files.Append(kResultsFileName, JoinLines(report), false);
  if (!status.ok) ShowFileProblem(ctx.console, kResultsFileName, status);
}

void ShowResultsFile(Context& ctx) {
  console::Console& con = ctx.console;
  std::string text;
  const FileStatus status = ctx.files.Read(kResultsFileName, text);
  con.Clear();
  if (!status.ok) {
    ShowFileProblem(con, kResultsFileName, status);
    return;
  }
  const std::vector<std::string> lines = SplitLines(text);
  // Every line is shown: the last page is filled up with blank lines.
  const size_t pages = (lines.size() + kLinesPerPage - 1) / kLinesPerPage;
  size_t next = 0;
  for (size_t page = 0; page < pages; ++page) {
    // `next` runs on across pages and passes the end of `lines` on a part-filled last page, hence
    // the check before each access.
    for (int i = 0; i < kLinesPerPage; ++i, ++next) {
      const std::string line = next < lines.size() ? lines[next].substr(0, kShownLineLength) : "";
      con.Write(" ");
      con.WriteLine(line);
      con.Pause(kLinePauseMs);
    }
    con.Wait();
  }
}

void ClearResultsFile(Context& ctx) {
  // The banner is not written again here, so the next report appended starts the file.
  const FileStatus status = ctx.files.Truncate(kResultsFileName);
  if (!status.ok) ShowFileProblem(ctx.console, kResultsFileName, status);
}

}  // namespace korval::shell
