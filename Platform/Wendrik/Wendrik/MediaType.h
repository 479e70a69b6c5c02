#pragma once

namespace Kelvor::Media {

enum MediaType : int {
    MediaTypeUnknown = 0,
    MediaTypeVideo = 1, // images count as video
    MediaTypeAudio = 2,
};

} // namespace Kelvor::Media
