/*
 * Both tests search the whole reply for "ERROR"; the full test also requires at least 10 bytes.
 */
#include "printer/replyrules.h"

namespace printer {

namespace {
constexpr qsizetype kShortestAcceptedReply = 10;
}

bool passesErrorOnlyTest(const QByteArray &reply) { return !reply.contains("ERROR"); }

bool passesFullTest(const QByteArray &reply)
{
    return passesErrorOnlyTest(reply) && reply.size() >= kShortestAcceptedReply;
}

} // namespace printer
