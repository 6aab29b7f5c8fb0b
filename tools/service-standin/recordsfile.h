#pragma once

#include <map>
#include <string>

// The lookup answers by serial, read from a records file (format at the top of
// sample-records.txt). Throws std::runtime_error naming the file and line.
std::map<std::string, std::string> loadRecordsFile(const std::string &path);
