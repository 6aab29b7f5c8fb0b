#pragma once

#include <QtGlobal>

#include <chrono>

namespace service {

// Bounds of one HTTP GET, so a silent or endless service cannot hold the window.
struct HttpLimits {
    std::chrono::milliseconds connect{15'000};
    std::chrono::milliseconds total{60'000};
    qsizetype maxBody = 1024 * 1024;
};

} // namespace service
