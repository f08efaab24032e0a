#include "peer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "protoclient.pb.h"
#include "protocol/defaults.h"

namespace qb::siege {
namespace {

constexpr int kPatienceSeconds = 30;  // no read waits longer, so that no run can hang
constexpr std::uint32_t kGameService = 1;

}  // namespace

Peer::Peer(int port, const std::string& source, bool readsSlowly) {
    handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = kPatienceSeconds};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const int smallBuffer = 4096;
    if (readsSlowly) setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    if (bind(handle, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) isBroken = true;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) isBroken = true;
}

Peer::~Peer() {
    if (handle >= 0) close(handle);
}

void Peer::WriteRaw(const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size() && !isBroken;) {
        const ssize_t written = send(handle, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) isBroken = true;
        sent += written > 0 ? written : 0;
    }
}

bool Peer::Upgrade(const std::string& path) {
    WriteRaw("GET " + path +
             " HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
             "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    std::string reply;
    for (char byte = 0; !reply.ends_with("\r\n\r\n") && recv(handle, &byte, 1, 0) == 1;) reply += byte;
    return reply.starts_with("HTTP/1.1 101");
}

void Peer::WriteMessage(const std::string& bytes) {
    std::string header = "\x82";
    if (bytes.size() < 126) {
        header += static_cast<char>(0x80 | bytes.size());
    } else if (bytes.size() < 65536) {
        header += "\xFE";
        for (int shift = 8; shift >= 0; shift -= 8) header += static_cast<char>(bytes.size() >> shift);
    } else {
        header += "\xFF";
        for (int shift = 56; shift >= 0; shift -= 8) header += static_cast<char>(bytes.size() >> shift);
    }
    WriteRaw(header + std::string(4, '\0') + bytes);
}

void Peer::WritePing() {
    WriteRaw(std::string("\x89\x80\0\0\0\0", 6));
}

std::string Peer::ReadCount(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t got = 0; got < count;) {
        const ssize_t read = recv(handle, bytes.data() + got, count - got, 0);
        if (read <= 0) {
            isBroken = true;
            return {};
        }
        got += read;
    }
    return bytes;
}

bool Peer::Await(MessageId id, ProtoMessage& reply) {
    for (std::string body;; body.clear()) {
        for (bool isFinal = false; !isFinal;) {
            const std::string header = ReadCount(2);
            if (header.empty()) return false;
            isFinal = header[0] & 0x80;
            std::size_t size = header[1] & 0x7F;
            const std::size_t extension = size == 126 ? 2 : size == 127 ? 8 : 0;
            if (extension > 0) {
                size = 0;
                for (const char byte : ReadCount(extension))
                    size = size << 8 | static_cast<unsigned char>(byte);
            }
            body += ReadCount(size);
            if (isBroken) return false;
        }
        const auto frame = ReadFrame(body);
        if (frame && frame->id == id) return ParseMessage(frame->body, reply);
    }
}

bool Peer::IsClosedBySevice(std::chrono::milliseconds wait) {
    pollfd waiting{.fd = handle, .events = POLLRDHUP};
    return isBroken || (poll(&waiting, 1, static_cast<int>(wait.count())) == 1 &&
                        (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0);
}

std::unique_ptr<Peer> LogInAsNewGuest(int port, const std::string& source, bool readsSlowly) {
    std::string account;
    {
        Peer loginGateway(port, source);
        if (!loginGateway.Upgrade()) return nullptr;
        message_proto_register_req registration;
        registration.set_check_code(kDefaultCheckCode);
        loginGateway.WriteMessage(WriteFrame(MSGID::proto_register_req, registration));
        message_proto_register_ack registered;
        if (!loginGateway.Await(MSGID::proto_register_ack, registered)) return nullptr;
        account = registered.account();

        message_proto_login_req login;
        login.set_login_type(login_type_guest);
        login.set_account(account);
        loginGateway.WriteMessage(WriteFrame(MSGID::proto_login_req, login));
        message_proto_login_ack loggedIn;
        if (!loginGateway.Await(MSGID::proto_login_ack, loggedIn) || loggedIn.error_code() != error_success)
            return nullptr;
    }
    auto gameGateway = std::make_unique<Peer>(port, source, readsSlowly);
    if (!gameGateway->Upgrade()) return nullptr;
    message_proto_register_req registration;
    registration.set_check_code(kDefaultCheckCode);
    registration.set_account(account);
    registration.set_main_type(kGameService);
    registration.set_main_id(kGameService);
    gameGateway->WriteMessage(WriteFrame(MSGID::proto_register_req, registration));
    message_proto_register_ack registered;
    if (!gameGateway->Await(MSGID::proto_register_ack, registered) ||
        registered.error_code() != error_success)
        return nullptr;

    message_proto_query_userinfo_req query;
    query.set_account(account);
    gameGateway->WriteMessage(WriteFrame(MSGID::proto_query_userinfo_req, query));
    message_proto_query_userinfo_ack users;
    if (!gameGateway->Await(MSGID::proto_query_userinfo_ack, users) || users.users_size() == 0)
        return nullptr;

    message_proto_login_main_req main;
    main.set_account(account);
    main.set_uid(users.users(0).uid());
    gameGateway->WriteMessage(WriteFrame(MSGID::proto_login_main_req, main));
    message_proto_login_main_ack playing;
    if (!gameGateway->Await(MSGID::proto_login_main_ack, playing) || playing.error_code() != error_success)
        return nullptr;
    return gameGateway;
}

}  // namespace qb::siege
