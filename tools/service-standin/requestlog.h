#pragma once

#include <fstream>
#include <mutex>
#include <string>

// Records every request for the tests: its head exactly as received, the decoded
// query values, and a separator line. Each entry is flushed before the answer goes
// out, so a client that has its answer finds the entry in the file.
class RequestLog {
public:
    static constexpr const char *kSeparator = "=== end of request ===\n";

    explicit RequestLog(const std::string &path);
    bool enabled() const { return m_file.is_open(); }

    // One query value line: "query NAME LENGTH:VALUE", the value's bytes unchanged.
    static std::string queryLine(const std::string &name, const std::string &value);
    void append(const std::string &rawHead, const std::string &queryLines);

private:
    std::mutex m_mutex;
    std::ofstream m_file;
};
