// What a terminal sends at start-up and afterwards: any bytes as the answers to the
// pictures question and as keys. Whatever comes, only printable ASCII, Enter and Backspace
// type; answers never type; and keys typed around an answer all come back, in order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "terminals/pictures/graphics_probe.h"
#include "terminals/vt/vt_keys.h"

namespace {

using korval::console::Key;

bool Typable(Key key) {
  return (key >= 0x20 && key <= 0x7e) || key == korval::console::kEnter ||
         key == korval::console::kBackspace;
}

// The printable ASCII characters of `bytes`, which type themselves whatever surrounds them.
std::string Printable(std::string_view bytes) {
  std::string kept;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c <= 0x7e) kept += static_cast<char>(c);
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korval::terminals;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::vector<Key> keys = KeysOfVtInput(bytes);
  if (keys.size() > bytes.size()) std::abort();
  for (Key key : keys) {
    if (!Typable(key)) std::abort();
  }

  const ProbeAnswers answers = ParseProbeAnswers(bytes);
  if (answers.typedMeanwhile.size() > bytes.size()) std::abort();
  if (answers.windowWidthPx < 0 || answers.windowHeightPx < 0 || answers.windowRows < 0) {
    std::abort();
  }
  // Without an escape there is no answer: every byte is the user's.
  if (bytes.find('\x1b') == std::string_view::npos && answers.typedMeanwhile != bytes) {
    std::abort();
  }

  // Plain text typed before and after a sixel terminal's device attributes: the answer is
  // read, the text kept whole and typed as it is.
  const std::string text = Printable(bytes);
  const size_t half = text.size() / 2;
  const std::string around = text.substr(0, half) + "\x1b[?62;4c" + text.substr(half);
  const ProbeAnswers framed = ParseProbeAnswers(around);
  if (!framed.deviceAttributes || !framed.sixel || framed.typedMeanwhile != text) std::abort();
  const std::vector<Key> typed = KeysOfVtInput(framed.typedMeanwhile);
  if (typed != std::vector<Key>(text.begin(), text.end())) std::abort();
  return 0;
}
