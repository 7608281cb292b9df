#include "objects/ObjectHtmlWindow.h"

namespace
{
ObjectHtmlWindowOpener& Opener()
{
    static ObjectHtmlWindowOpener opener;
    return opener;
}
} // namespace

void SetObjectHtmlWindowOpener(ObjectHtmlWindowOpener opener)
{
    Opener() = std::move(opener);
}

bool OpenObjectHtmlWindow(wxWindow* parent, ObjectHtmlCode& code)
{
    return Opener() ? Opener()(parent, code) : false;
}
