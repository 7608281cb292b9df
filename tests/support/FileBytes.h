// Bytes of test files: reading a whole file and making reproducible
// payloads for uploads and round trips.
#pragma once

#include <wx/ffile.h>
#include <wx/string.h>

#include <string>

namespace filebytes
{

// The whole file, empty when it cannot be read.
inline std::string ReadAll(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string data;
    if (file.IsOpened())
    {
        data.resize(static_cast<size_t>(file.Length()));
        data.resize(file.Read(data.data(), data.size()));
    }
    return data;
}

// `size` bytes that differ with the seed and hold every byte value.
inline std::string Payload(size_t size, int seed)
{
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 131 + static_cast<size_t>(seed) * 17 + 7) % 251);
    return data;
}

} // namespace filebytes
