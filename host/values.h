// The application's fixed values.
#pragma once

namespace loomwell {

inline constexpr const char* kProductName = "Loomwell 2027";
inline constexpr const char* kVersion = "1.0.9";
inline constexpr const char* kAppId = "org.loomwell.Loomwell";
inline constexpr const char* kGuideFile = "Start-Here.html";
// The scheme of the private origin the pages are served from.
inline constexpr const char* kPrivateScheme = "loomwell";
// The private origin's host in web form (as an http address would name it). It
// lies under ".invalid", which never resolves, so allowing it can never let a
// page from the network into the editor window.
inline constexpr const char* kOwnWebHost = "loomwell.invalid";

}  // namespace loomwell
