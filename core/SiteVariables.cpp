#include "core/SiteVariables.h"

bool IsUserVariable(const wxString& name)
{
    static const char* const reserved[] = {
        "$PARALLAX_SPEED$",        "$SKROLLR_FORCEHEIGHT$", "$SKROLLR_MOBILECHECK$", "$SKROLLR_SMOOTHSCROLLING$",
        "$SCROLLREVEAL_AUTOHIDE$", "$PROJECT_CSS$",         "$FORMERROR_EMAIL$",     "$FORMERROR_FILESIZE$",
        "$FORMERROR_URL$",         "$FORMERROR_DOMAIN$",    "$FORMERROR_HONEYPOT$",  "$CAPTCHA_ERROR$"};
    for (const char* entry : reserved)
        if (name == entry)
            return false;
    return true;
}
