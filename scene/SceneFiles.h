// The one scene size the program accepts, Qt-free so the viewer's check, the demo site writer and
// the load bench share it.
#pragma once

#include <cstdint>

inline constexpr std::int64_t kSceneFileSize = 29'727'263;
