#pragma once
// The statuses a video connection and its stream report, with their codes.

#include <string>

namespace platform::video {

enum class VideoStatus { ConnectionReady, PlaybackStarted, PlaybackStopped, BufferEmpty, StreamNotFound };

inline const char* statusCode(VideoStatus status) {
    switch (status) {
        case VideoStatus::ConnectionReady: return "connection ready";
        case VideoStatus::PlaybackStarted: return "playback started";
        case VideoStatus::PlaybackStopped: return "playback stopped";
        case VideoStatus::BufferEmpty: return "buffer empty";
        case VideoStatus::StreamNotFound: return "stream not found";
    }
    return "";
}

}  // namespace platform::video
