/*
 * Passes an open file from one process to another over a local socket: the descriptor travels as
 * SCM_RIGHTS control data beside the suffix, which goes as zero-terminated text. Sender and
 * receiver build the same message layout around their own text buffer.
 */
#include "decoder/DecoderRequest.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace decoder {
namespace {

// A message of `size` bytes at `bytes` with room for one descriptor beside it.
struct MessageWithDescriptor {
    MessageWithDescriptor(void* bytes, std::size_t size) : data{bytes, size}
    {
        header.msg_iov = &data;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
    }
    // The header points at this object's own members, so a copy would still point into the
    // original.
    MessageWithDescriptor(const MessageWithDescriptor&) = delete;
    MessageWithDescriptor& operator=(const MessageWithDescriptor&) = delete;

    iovec data;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr header{};
};

}  // namespace

bool SendPicture(int socket, int picture, const std::string& suffix)
{
    std::string text = suffix.substr(0, kMaxSuffixLength);
    // The terminator also gives an empty suffix one byte to send, since a stream socket needs data
    // to carry a descriptor; with 16 characters it fills the receiver's 17 bytes exactly.
    text.push_back('\0');
    MessageWithDescriptor message(text.data(), text.size());
    cmsghdr* rights = CMSG_FIRSTHDR(&message.header);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(rights), &picture, sizeof(int));
    ssize_t sent;
    do {
        sent = ::sendmsg(socket, &message.header, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(text.size());
}

std::optional<PictureRequest> ReceivePicture(int socket)
{
    char text[kMaxSuffixLength + 1] = {};
    MessageWithDescriptor message(text, sizeof text);
    ssize_t received;
    do {
        received = ::recvmsg(socket, &message.header, MSG_CMSG_CLOEXEC);
    } while (received < 0 && errno == EINTR);
    // recvmsg() sets the control length to what arrived, so without control data there is no first
    // header.
    const cmsghdr* rights = CMSG_FIRSTHDR(&message.header);
    if (received <= 0 || !rights || rights->cmsg_level != SOL_SOCKET || rights->cmsg_type != SCM_RIGHTS)
        return std::nullopt;
    int picture = -1;
    std::memcpy(&picture, CMSG_DATA(rights), sizeof(int));
    // A full 17 bytes may arrive without a terminator.
    text[kMaxSuffixLength] = '\0';
    return PictureRequest{sys::FileDescriptor(picture), std::string(text)};
}

}  // namespace decoder
