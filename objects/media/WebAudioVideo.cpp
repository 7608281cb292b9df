#include "objects/media/WebAudioVideo.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebAudioVideo, CTessaraObject);

CWebAudioVideo::CWebAudioVideo() = default;

CWebAudioVideo::CWebAudioVideo(const wxRect& rect) : CTessaraObject(rect) {}
