// Lines of text without line ends: what a pane shows and what a report block holds.
#pragma once

#include <string>
#include <vector>

namespace korval::shell {

using Lines = std::vector<std::string>;

// `more` added at the end of `lines`, as a pane or a report is put together from its sections.
inline void Append(Lines& lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace korval::shell
