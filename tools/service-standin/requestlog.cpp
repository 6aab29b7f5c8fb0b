/*
 * Appends request entries to a file that is truncated when the log is made; with an empty path no
 * file is opened and append does nothing.
 */
#include "requestlog.h"

#include <stdexcept>

RequestLog::RequestLog(const std::string &path)
{
    if (path.empty())
        return;
    m_file.open(path, std::ios::binary | std::ios::trunc);
    if (!m_file)
        throw std::runtime_error("cannot write the request log " + path);
}

std::string RequestLog::queryLine(const std::string &name, const std::string &value)
{
    // The length shows where the value ends even if it holds spaces or newlines: name "codigo"
    // with value "A 1" gives "query codigo 3:A 1".
    return "query " + name + " " + std::to_string(value.size()) + ":" + value + "\n";
}

void RequestLog::append(const std::string &rawHead, const std::string &queryLines)
{
    if (!enabled())
        return;
    // Worker threads append at the same time; the lock keeps each entry whole.
    const std::lock_guard lock(m_mutex);
    m_file << rawHead << queryLines << kSeparator;
    m_file.flush();
}
