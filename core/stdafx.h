// Precompiled header shared by every layer: the wxWidgets headers that
// nearly every file includes.
#pragma once

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif

#include <wx/stream.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/datetime.h>
#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/buffer.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
