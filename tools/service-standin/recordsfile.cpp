/*
 * Parses a records file into a map from serial to answer text: a "[SERIAL]" line opens a section,
 * and each following line is appended to it ending in CRLF. Lines starting with '#' are dropped,
 * and a non-empty line before the first section throws, naming the file and line number.
 */
#include "recordsfile.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

std::map<std::string, std::string> loadRecordsFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the records file " + path);
    std::istringstream text(std::string(std::istreambuf_iterator<char>(file), {}));

    std::map<std::string, std::string> answers;
    std::string *answer = nullptr;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        // Drops a trailing CR so LF and CRLF files give the same answers.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '#')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // A repeated serial reuses its map entry, so both sections join into one answer; the
            // pointer stays valid because std::map nodes never move.
            answer = &answers[line.substr(1, line.size() - 2)];
            continue;
        }
        // Empty lines inside a section are kept as a bare CRLF.
        if (answer)
            answer->append(line).append("\r\n");
        else if (!line.empty())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": text before the first [SERIAL] line");
    }
    return answers;
}
