/*
 * Passes an open picture file between processes over a Unix socket, with its name suffix as the
 * ordinary data and the descriptor as SCM_RIGHTS ancillary data. Both ends use the same length
 * limit and one message per picture.
 */
#include "platform/directx/DecoderRequest.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace dx {

bool SendPicture(int socket, int picture, const std::string& suffix)
{
    std::string text = suffix.substr(0, kMaxSuffixLength);
    // The terminator also guarantees at least one data byte for an empty suffix; a stream socket
    // needs that to carry ancillary data.
    text.push_back('\0');
    iovec data{text.data(), text.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* rights = CMSG_FIRSTHDR(&message);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(rights), &picture, sizeof(int));
    ssize_t sent;
    do {
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    // A partial send counts as failure, since the receiver makes just one read per picture.
    return sent == static_cast<ssize_t>(text.size());
}

std::optional<PictureRequest> ReceivePicture(int socket)
{
    char text[kMaxSuffixLength + 1] = {};
    iovec data{text, sizeof text};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t received;
    do {
        // Close-on-exec is set as the descriptor arrives, leaving no gap in which another thread's
        // exec could inherit it.
        received = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (received < 0 && errno == EINTR);
    const cmsghdr* rights = CMSG_FIRSTHDR(&message);
    if (received <= 0 || !rights || rights->cmsg_level != SOL_SOCKET || rights->cmsg_type != SCM_RIGHTS)
        return std::nullopt;
    int picture = -1;
    std::memcpy(&picture, CMSG_DATA(rights), sizeof(int));
    // The sender's bytes may fill the buffer without a terminator, so the last place is forced to
    // zero before the text is read as a string.
    text[kMaxSuffixLength] = '\0';
    return PictureRequest{sys::FileDescriptor(picture), std::string(text)};
}

}  // namespace dx
