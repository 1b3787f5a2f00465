// The application's fixed values.
#pragma once

namespace loomwell {

inline constexpr const char* kProductName = "Loomwell 2027";
inline constexpr const char* kVersion = "1.0.9";
inline constexpr const char* kAppId = "org.loomwell.Loomwell";
inline constexpr const char* kGuideFile = "Start-Here.html";

}  // namespace loomwell
