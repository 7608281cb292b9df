// Reads arbitrary bytes as a style sheet and as an inline style: the parser
// must absorb any text, never crash, hang or grow faster than its input, and
// everything it writes back must read again.
#include "core/CssParser.h"

#include <wx/init.h>
#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);

    for (bool recording : {false, true})
    {
        CCssParser parser;
        parser.m_recording = recording;
        parser.Parse(text);
        for (int layout = 0; layout < 3; ++layout)
        {
            const wxString written = parser.GetFormattedCss(layout);
            CCssParser again;
            again.m_recording = true;
            again.Parse(written);
            again.GetFormattedCss(layout);
        }
        // Every reader on the first rules, as the importers and style dialogs
        // call them.
        for (size_t i = 0; i < parser.GetRuleCount() && i < 8; ++i)
        {
            const wxString selector = parser.GetRule(i).GetSelector();
            int alpha = 0;
            parser.GetColor(selector);
            parser.GetBackgroundColor(selector);
            parser.GetBorderColor(selector);
            parser.GetBorderWidth(selector);
            parser.GetBorderStyle(selector);
            parser.GetBackgroundImage(selector);
            parser.GetBackgroundPositionX(selector);
            parser.GetBackgroundPositionY(selector);
            parser.GetBackgroundRepeat(selector);
            parser.GetBoxShadowColor(selector);
            parser.GetBoxShadowOffsetX(selector);
            parser.GetBoxShadowRadius(selector);
            parser.GetTextShadowColor(selector, alpha);
            parser.GetTextShadowOffsetY(selector);
            const CCssRule& rule = parser.GetRule(i);
            for (size_t p = 0; p < rule.GetCount() && p < 8; ++p)
            {
                CCssParser::ParseColor(rule.GetValues()[p], alpha);
                parser.ParseLength(rule.GetValues()[p]);
            }
            parser.SetRuleSelector(i, selector.Mid(1));
        }
    }

    CCssParser inlineStyle;
    inlineStyle.ParseInlineStyle("div", text);
    inlineStyle.GetValue("div", "left");
    return 0;
}
