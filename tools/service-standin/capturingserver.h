#pragma once

#include <httplib.h>

#include <string>

// A cpp-httplib server that keeps the bytes of each request exactly as they arrived.
// cpp-httplib parses the header lines into a sorted map, which loses their order and
// spelling; so each connection is served through a stream that records what it reads,
// and a handler can ask for the request's raw head (request line and header lines).
// One request is served per connection.
class CapturingServer : public httplib::Server {
public:
    // The request line and header lines, through the empty line, of the request the
    // calling handler serves.
    static std::string currentRawHead();

private:
    bool process_and_close_socket(socket_t sock) override;
};
