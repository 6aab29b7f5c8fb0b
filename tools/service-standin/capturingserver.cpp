/*
 * Serves each accepted socket through a stream wrapper that copies every byte it receives into a
 * buffer, so a handler can recover the request head exactly as sent. process_and_close_socket
 * builds that stream and points a thread-local pointer at its buffer for the one process_request
 * call, then clears the pointer and shuts down and closes the socket. currentRawHead reads the
 * pointer, so it only returns data when called on the worker thread during that call. Each read
 * and write first waits up to five seconds for the socket to be ready.
 */
#include "capturingserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Upper bound on each poll wait; when it runs out, read or write returns -1 without touching the
// socket.
constexpr int kIoTimeoutMs = 5000;

// The bytes read so far on the connection that this worker thread serves.
thread_local const std::string *tCaptured = nullptr;

// Fills in numeric address text and the host-order port for IPv4 or IPv6; for any other family ip
// becomes empty and port keeps the caller's value.
void addressOf(const sockaddr_storage &address, std::string &ip, int &port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// Every byte recv returns is appended to m_captured, so the buffer holds the request as received,
// including any body bytes already read.
class CapturingStream : public httplib::Stream {
public:
    explicit CapturingStream(int sock) : m_sock(sock) {}

    const std::string &captured() const { return m_captured; }

    bool is_readable() const override { return ready(POLLIN); }
    bool is_writable() const override { return ready(POLLOUT); }

    ssize_t read(char *ptr, size_t size) override
    {
        if (!is_readable())
            return -1;
        const ssize_t n = ::recv(m_sock, ptr, size, 0);
        if (n > 0)
            m_captured.append(ptr, static_cast<size_t>(n));
        return n;
    }

    using httplib::Stream::write;
    ssize_t write(const char *ptr, size_t size) override
    {
        if (!is_writable())
            return -1;
        // MSG_NOSIGNAL makes a send to a peer that has closed fail with an error instead of
        // raising SIGPIPE, which would end the process.
        return ::send(m_sock, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        // If getpeername fails, ip and port keep whatever the caller passed in.
        if (getpeername(m_sock, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(m_sock, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    socket_t socket() const override { return m_sock; }

private:
    // A timeout and a poll error both give false.
    bool ready(short events) const
    {
        pollfd fd{m_sock, events, 0};
        return ::poll(&fd, 1, kIoTimeoutMs) > 0;
    }

    int m_sock;
    std::string m_captured;
};

} // namespace

std::string CapturingServer::currentRawHead()
{
    if (!tCaptured)
        return {};
    const std::string &captured = *tCaptured;
    // Keeps everything through the blank line, so "GET / HTTP/1.1\r\nHost: x\r\n\r\nbody" yields
    // the text up to and including "\r\n\r\n"; without a blank line yet, the whole buffer is
    // returned.
    const size_t end = captured.find("\r\n\r\n");
    return end == std::string::npos ? captured : captured.substr(0, end + 4);
}

bool CapturingServer::process_and_close_socket(socket_t sock)
{
    CapturingStream stream(sock);
    // Set before process_request so handlers run inside it see this connection's bytes, and
    // cleared afterwards so a later call on this thread gets an empty string instead of a pointer
    // into the destroyed stream.
    tCaptured = &stream.captured();
    bool connectionClosed = false;
    // At most one request is served, and the socket is closed below whatever process_request
    // reports.
    const bool served = process_request(stream, true, connectionClosed, nullptr);
    tCaptured = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}
