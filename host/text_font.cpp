#include "text_font.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <memory>
#include <vector>

namespace loomwell {
namespace {

struct PatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Each family the Linux engine may find, with what the list holds from it on. The Mac's and
// Windows' names before "Segoe UI" are never fonts here, and for a missing Arial the engine
// takes Helvetica, whose place in the list is Arial's.
struct Choice {
  const char* family;
  const char* from_here;
};
constexpr Choice kChoices[] = {
    {"Segoe UI", "\"Segoe UI\", Arial, sans-serif"},
    {"Arial", "Arial, sans-serif"},
    {"Helvetica", "Helvetica, sans-serif"},
};
constexpr const char* kGeneric = "sans-serif";

std::string first_family(const FcPattern* pattern) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) return "";
  return reinterpret_cast<const char*>(family);
}

// A pattern for `family` as the configuration completes it (the engine asks for scalable fonts only).
Pattern configured(const char* family, bool scalable) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (scalable) FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// The families the configuration holds to be `family` itself: those up to its last strong binding.
std::vector<std::string> strong_aliases(const std::string& family) {
  const Pattern pattern = configured(family.c_str(), false);
  std::vector<std::string> names;
  std::size_t strong = 0;
  FcValue value;
  FcValueBinding binding;
  for (int id = 0; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, id, &value, &binding) == FcResultMatch; ++id) {
    if (value.type != FcTypeString) continue;
    names.emplace_back(reinterpret_cast<const char*>(value.u.s));
    if (binding == FcValueBindingStrong) strong = names.size();
  }
  names.resize(strong);
  return names;
}

// Whether text set in `family` is drawn with that family: fontconfig's best match is the family
// the configuration starts from, or one it binds strongly to it. Any other match the engine
// refuses and goes on down the list.
bool has_family(const char* family) {
  const Pattern pattern = configured(family, true);
  FcResult result;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return false;
  const std::string wanted = first_family(pattern.get());
  const std::string found = first_family(match.get());
  if (g_ascii_strcasecmp(wanted.c_str(), found.c_str()) == 0) return true;
  for (const std::string& alias : strong_aliases(wanted)) {
    if (alias == found) return true;
  }
  return false;
}

}  // namespace

std::string editor_text_families() {
  for (const Choice& choice : kChoices) {
    if (has_family(choice.family)) return choice.from_here;
  }
  return kGeneric;
}

}  // namespace loomwell
