// The wrapper of the recorded objects (positioned or flowing elements with
// their identifiers, z-index numbers and protection code) and the move of
// inline style attributes into rules.
#include "output/HtmlGenerator.h"

#include "core/CssWriters.h"
#include "core/TextHelpers.h"
#include "document/TessaraPage.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebBadge.h"

#include <wx/log.h>

#include <exception>
#include <unordered_map>

namespace
{

const wxString Eol = wxS("\r\n");

// One counter for the whole process: the numbers of one page rise across the
// page's own wrappers and those of its containers' generators.
unsigned int s_zIndex = 1;
// Changes whenever a page is prepared; keeps the badge lookup of one page.
unsigned long s_generation = 0;

// The badges of one page by the name of the object each follows (the first
// badge of a name wins), built once per page generation so that asking every
// object for its badge stays linear.
struct BadgeCache
{
    const CTessaraPage* page = nullptr;
    size_t count = 0;
    unsigned long generation = ~0ul;
    std::unordered_map<wxString, CWebBadge*, wxStringHash, wxStringEqual> badges;

    CWebBadge* Find(CTessaraObject* object)
    {
        const CTessaraPage* owner = object->GetPage();
        if (!owner || !object->CanHaveBadge())
            return nullptr;
        if (owner != page || owner->m_objects.GetCount() != count || generation != s_generation)
        {
            page = owner;
            count = owner->m_objects.GetCount();
            generation = s_generation;
            badges.clear();
            for (wxList::compatibility_iterator node = owner->m_objects.GetFirst(); node; node = node->GetNext())
                if (CWebBadge* badge = wxDynamicCast(node->GetData(), CWebBadge))
                    badges.emplace(badge->m_target, badge);
        }
        const auto found = badges.find(object->m_name);
        return found == badges.end() ? nullptr : found->second;
    }
};

BadgeCache s_badges;

wxString FormatInt(long value)
{
    return wxString::Format(wxS("%ld"), value);
}

// The role of a protection list as it may stand in a PHP string: single
// quotes are already gone; a backslash would escape the closing quote.
wxString PhpRole(const wxString& role)
{
    wxString result = role;
    result.Replace(wxS("\\"), wxString());
    return result;
}

wxString WrapProtection(const wxString& html, int mode, const wxString& groups)
{
    switch (mode)
    {
    case 1:
        return wxS("<?php if (isset($_SESSION['username'])) { ?>\r\n") + html + wxS("<?php } ?>\r\n");
    case 2:
        return wxS("<?php if (!isset($_SESSION['username'])) { ?>\r\n") + html + wxS("<?php } ?>\r\n");
    case 3:
    {
        wxArrayString roles;
        SplitString(groups, wxS("|"), roles);
        wxString condition;
        for (const wxString& item : roles)
        {
            // An empty role would match every visitor without one.
            const wxString role = PhpRole(item);
            if (role.empty())
                continue;
            if (!condition.empty())
                condition << wxS(" || ");
            condition << wxS("$_SESSION['role'] == '") << role << wxS("'");
        }
        if (condition.empty())
            return html;
        return wxS("<?php if (") + condition + wxS(") { ?>\r\n") + html + wxS("<?php } ?>\r\n");
    }
    default:
        return html;
    }
}

// ---------------------------------------------------------------------------
// Tags and attributes for the inline-style move

bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool StartsAt(const wxString& text, size_t pos, const wxString& what)
{
    return text.compare(pos, what.length(), what) == 0;
}

bool StartsAtNoCase(const wxString& text, size_t pos, const wxString& what)
{
    if (pos + what.length() > text.length())
        return false;
    return text.Mid(pos, what.length()).Lower() == what;
}

// The end of a tag that starts at `start` ("<"): the position of its ">".
// Quoted attribute values and PHP code ("<?" ... "?>") inside the tag do not
// end it. npos when the text ends first.
size_t FindTagEnd(const wxString& text, size_t start)
{
    const size_t length = text.length();
    wxUniChar quote = 0;
    wxUniChar last = 0;
    for (size_t i = start + 1; i < length; ++i)
    {
        const wxUniChar c = text[i];
        if (c == '<' && i + 1 < length && text[i + 1] == '?')
        {
            const size_t close = text.find(wxS("?>"), i + 2);
            if (close == wxString::npos)
                return wxString::npos;
            i = close + 1;
            last = '>';
            continue;
        }
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
            continue;
        }
        if ((c == '"' || c == '\'') && last == '=')
            quote = c;
        else if (c == '>')
            return i;
        if (!IsSpace(c))
            last = c;
    }
    return wxString::npos;
}

struct Attribute
{
    // From the blank before the name to the end of the value (closing quote
    // included).
    size_t start = wxString::npos;
    size_t end = 0;
    // The value without its quotes.
    size_t valueStart = 0;
    size_t valueEnd = 0;
    bool quoted = false;
};

// Finds the attributes `id` and `style` (names compared without regard to
// case) of a start tag; other names that merely end in them (data-id,
// data-style) are other attributes.
void FindAttributes(const wxString& tag, Attribute& id, Attribute& style)
{
    const size_t length = tag.length();
    size_t i = 1;
    while (i < length && !IsSpace(tag[i]) && tag[i] != '>' && tag[i] != '/')
        ++i;
    while (i < length)
    {
        const size_t blank = i;
        while (i < length && (IsSpace(tag[i]) || tag[i] == '/'))
            ++i;
        if (i >= length || tag[i] == '>')
            return;
        if (tag[i] == '<' && i + 1 < length && tag[i + 1] == '?')
        {
            const size_t close = tag.find(wxS("?>"), i + 2);
            if (close == wxString::npos)
                return;
            i = close + 2;
            continue;
        }
        const size_t nameStart = i;
        while (i < length && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '>' && tag[i] != '/')
            ++i;
        const wxString name = tag.Mid(nameStart, i - nameStart).Lower();
        size_t j = i;
        while (j < length && IsSpace(tag[j]))
            ++j;
        Attribute attribute;
        attribute.start = blank;
        if (j < length && tag[j] == '=')
        {
            ++j;
            while (j < length && IsSpace(tag[j]))
                ++j;
            if (j < length && (tag[j] == '"' || tag[j] == '\''))
            {
                const wxUniChar quote = tag[j];
                size_t close = j + 1;
                while (close < length && tag[close] != quote)
                {
                    if (tag[close] == '<' && close + 1 < length && tag[close + 1] == '?')
                    {
                        const size_t php = tag.find(wxS("?>"), close + 2);
                        close = php == wxString::npos ? length : php + 2;
                        continue;
                    }
                    ++close;
                }
                attribute.quoted = true;
                attribute.valueStart = j + 1;
                attribute.valueEnd = close < length ? close : length;
                i = close < length ? close + 1 : length;
            }
            else
            {
                attribute.valueStart = j;
                while (j < length && !IsSpace(tag[j]) && tag[j] != '>')
                    ++j;
                attribute.valueEnd = j;
                i = j;
            }
        }
        else
        {
            attribute.valueStart = attribute.valueEnd = i;
        }
        attribute.end = i;
        if (name == wxS("id") && id.start == wxString::npos)
            id = attribute;
        else if (name == wxS("style") && style.start == wxString::npos)
            style = attribute;
    }
}

// Attribute values are HTML text; the map holds CSS text.
wxString DecodeAttribute(const wxString& value)
{
    if (value.find('&') == wxString::npos)
        return value;
    wxString result = value;
    result.Replace(wxS("&quot;"), wxS("\""));
    result.Replace(wxS("&#34;"), wxS("\""));
    result.Replace(wxS("&#39;"), wxS("'"));
    result.Replace(wxS("&apos;"), wxS("'"));
    result.Replace(wxS("&amp;"), wxS("&"));
    return result;
}

// True for an identifier that can stand in a "#id" rule as it is.
bool IsPlainIdentifier(const wxString& id)
{
    if (id.empty())
        return false;
    for (wxUniChar c : id)
        if (IsSpace(c) || c == '<' || c == '"' || c == '\'' || c == '#' || c == '.' || c == ':' || c == '{' ||
            c == '}' || c == '[' || c == ']' || c == '(' || c == ')' || c == ',' || c == '>' || c == '+' || c == '~' ||
            c == '*' || c == '\\' || c == ';' || c == '$')
            return false;
    return true;
}

// Splits declarations at ";" outside quotes and parentheses, so that
// url(data:...;base64,...) and quoted texts stay whole.
void SplitDeclarations(const wxString& text, wxArrayString& items)
{
    wxString current;
    wxUniChar quote = 0;
    int depth = 0;
    for (wxUniChar c : text)
    {
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == ';' && depth == 0)
        {
            items.push_back(current);
            current.clear();
            continue;
        }
        current << c;
    }
    items.push_back(current);
}

} // namespace

// ---------------------------------------------------------------------------
// The z-index counter

void CHtmlGenerator::ResetZIndex()
{
    s_zIndex = 0;
    ++s_generation;
}

unsigned int CHtmlGenerator::TakeZIndex()
{
    return s_zIndex++;
}

void CHtmlGenerator::NumberZIndexPlaceholders(wxString& text)
{
    static const wxString placeholder = wxS("$Z_INDEX$");
    size_t found = text.find(placeholder);
    if (found == wxString::npos)
        return;
    wxString result;
    result.reserve(text.length());
    size_t from = 0;
    while (found != wxString::npos)
    {
        result.append(text, from, found - from);
        result << wxString::Format(wxS("%u"), TakeZIndex());
        from = found + placeholder.length();
        found = text.find(placeholder, from);
    }
    result.append(text, from, wxString::npos);
    text = result;
}

// ---------------------------------------------------------------------------
// Records

void CHtmlGenerator::AddHtmlObject(CTessaraObject* object, const wxString& html, const wxRect& rect, bool wrap,
                                   bool visible, const wxString& wrapperStyle, const wxString& wrapperAttributes,
                                   const wxString& wrapperClass)
{
    if (!object)
        return;
    CHtmlObject* record = new CHtmlObject();
    try
    {
        record->m_html = html;
        record->m_rect = rect;
        record->m_hasWrapper = wrap;
        record->m_visible = visible;
        record->m_wrapperStyle = wrapperStyle;
        record->m_wrapperAttributes = wrapperAttributes;
        record->m_wrapperClass = wrapperClass;
        record->m_textAlign = object->GetTextAlign();
        record->m_verticalAlign = object->GetVerticalAlign();
        record->m_hasZIndex = object->HasZIndex();
        record->m_widthMode = object->GetWidthMode();
        record->m_id = object->m_name;
        record->m_opacity = object->GetOpacity();
        record->m_tagName = object->GetTagName();
        if (record->m_tagName.empty())
            record->m_tagName = wxS("div");
        record->m_protection = object->m_protectedMode;
        record->m_protectionGroups = object->m_protectedGroups;
        record->m_isSticky = object->IsSticky();
        record->m_marginTop = object->GetOwnMarginTop();
        record->m_marginRight = object->GetOwnMarginRight();
        record->m_marginBottom = object->GetOwnMarginBottom();
        record->m_marginLeft = object->GetOwnMarginLeft();
        if (wrap)
            if (CWebBadge* badge = s_badges.Find(object))
            {
                record->m_html << badge->GetHTML(false, false);
                record->m_hasBadge = true;
            }
    }
    catch (const std::exception& error)
    {
        wxLogDebug(wxS("No record for %s: %s"), object->m_name, error.what());
        delete record;
        return;
    }
    m_htmlObjects.Append(record);
}

wxString CHtmlGenerator::GetObjectsHtml()
{
    for (wxList::compatibility_iterator node = m_htmlObjects.GetFirst(); node; node = node->GetNext())
    {
        CHtmlObject* record = static_cast<CHtmlObject*>(node->GetData());
        m_objectsHtml << WrapHtmlObject(record, s_zIndex);
        ++s_zIndex;
    }
    return m_objectsHtml;
}

wxString CHtmlGenerator::WrapHtmlObject(CHtmlObject* record, unsigned int zIndex)
{
    wxString align;
    switch (record->m_textAlign)
    {
    case 1:
        align = wxS("text-align:center;");
        break;
    case 2:
        align = wxS("text-align:right;");
        break;
    case 3:
        align = wxS("text-align:justify;");
        break;
    default:
        break;
    }

    if (m_numberZIndex)
        record->m_html.Replace(wxS("$Z_INDEX$"), wxString::Format(wxS("%u"), zIndex));
    else
    {
        record->m_html.Replace(wxS(";z-index:$Z_INDEX$"), wxString());
        record->m_html.Replace(wxS("z-index:$Z_INDEX$"), wxString());
    }

    const wxRect& r = record->m_rect;
    wxString result;
    if (!record->m_hasWrapper)
    {
        record->m_html.Replace(wxS("$LEFT$"), FormatInt(r.x));
        record->m_html.Replace(wxS("$TOP$"), FormatInt(r.y));
        record->m_html.Replace(wxS("$WIDTH$"), FormatInt(r.width));
        record->m_html.Replace(wxS("$HEIGHT$"), FormatInt(r.height));
        result = record->m_html + Eol;
        return WrapProtection(result, record->m_protection, record->m_protectionGroups);
    }

    wxString attributes;
    if (record->m_isSticky)
        attributes = wxS(" data-ts-spy=\"affix\" ");
    attributes << record->m_wrapperAttributes;
    // Attributes are separated from the style by a blank.
    if (!attributes.empty() && !IsSpace(attributes[0]))
        attributes.Prepend(wxS(" "));
    const wxString opacity = record->m_opacity == 100 ? wxString() : WriteCssOpacity(record->m_opacity, true);
    const wxString zIndexCss =
        m_numberZIndex && record->m_hasZIndex ? wxString::Format(wxS("z-index:%u;"), zIndex) : wxString();
    const wxString classText =
        record->m_wrapperClass.empty() ? wxString() : wxS(" class=\"") + record->m_wrapperClass + wxS("\"");
    const wxString tag = m_html5SemanticTags || record->m_tagName == wxS("picture") ? record->m_tagName : wxS("div");

    if (m_flowLayout)
    {
        wxString display;
        const int start = record->m_wrapperStyle.Find(wxS("display:"));
        if (start != wxNOT_FOUND)
        {
            const size_t end = record->m_wrapperStyle.find(';', size_t(start));
            display = end == wxString::npos ? record->m_wrapperStyle.Mid(size_t(start))
                                            : record->m_wrapperStyle.Mid(size_t(start), end + 1 - size_t(start));
            record->m_wrapperStyle.Replace(display, wxString());
        }
        const wxString position = record->m_hasBadge ? wxS("position:relative;") : wxS("");
        const wxString displayValue =
            !record->m_visible ? wxS("none") : (record->m_widthMode != 0 ? wxS("block") : wxS("inline-block"));
        result << wxS("<") << tag << wxS(" id=\"ts_") << record->m_id << wxS("\" style=\"display:") << displayValue
               << wxS(";") << position << wxS("width:$CX$px;height:$CY$px;") << opacity << align << zIndexCss
               << record->m_wrapperStyle << wxS("\"") << classText << attributes << wxS(">") << Eol << record->m_html
               << Eol << wxS("</") << tag << wxS(">") << Eol;
        if (!display.empty() && record->m_visible)
            result.Replace(record->m_widthMode != 0 ? wxS("display:block;") : wxS("display:inline-block;"), display);

        const int margins = record->m_marginLeft + record->m_marginRight;
        const wxString fullWidth =
            margins == 0 ? wxString(wxS("width:100%;")) : wxString::Format(wxS("width:calc(100%% - %dpx);"), margins);
        const wxString width = FormatInt(r.width);
        const wxString height = FormatInt(r.height);
        switch (record->m_widthMode)
        {
        case 1:
            result.Replace(wxS("width:$CX$px;"), fullWidth);
            result.Replace(wxS("height:$CY$px;"), wxString());
            break;
        case 2:
            result.Replace(wxS("width:$CX$px;"), fullWidth);
            result.Replace(wxS("height:$CY$px;"), wxS("height:auto;"));
            break;
        case 3:
            result.Replace(wxS("width:$CX$px;"), fullWidth);
            result.Replace(wxS("$CY$"), height);
            break;
        case 4:
            result.Replace(wxS("$CX$"), width);
            result.Replace(wxS("height:$CY$px;"), wxString());
            break;
        case 5:
            result.Replace(wxS("width:$CX$px;"), wxString());
            result.Replace(wxS("$CY$"), height);
            break;
        case 6:
            result.Replace(wxS("width:$CX$px;"), wxString());
            result.Replace(wxS("height:$CY$px;"), wxString());
            break;
        default:
            result.Replace(wxS("$CX$"), width);
            result.Replace(wxS("$CY$"), height);
            break;
        }
    }
    else
    {
        const wxString visibility = record->m_visible       ? wxString()
                                    : m_hideWithDisplayNone ? wxString(wxS("display:none;"))
                                                            : wxString(wxS("visibility:hidden;"));
        result << wxS("<") << tag << wxS(" id=\"ts_") << record->m_id << wxS("\" style=\"")
               << wxString::Format(wxS("position:absolute;left:%dpx;top:%dpx;width:%dpx;height:%dpx;"), r.x, r.y,
                                   r.width, r.height)
               << opacity << visibility << align << zIndexCss << record->m_wrapperStyle << wxS("\"") << classText
               << attributes << wxS(">") << Eol << record->m_html << (m_htmlFormatting == 1 ? Eol : wxString())
               << wxS("</") << tag << wxS(">") << Eol;
    }
    return WrapProtection(result, record->m_protection, record->m_protectionGroups);
}

// ---------------------------------------------------------------------------
// Inline styles

wxString CHtmlGenerator::ExtractInlineStyles(const wxString& html, InlineStyleMap& styles, int& number)
{
    wxString out;
    out.reserve(html.length() + 64);
    const size_t length = html.length();
    size_t pos = 0;
    while (pos < length)
    {
        const size_t open = html.find('<', pos);
        if (open == wxString::npos)
        {
            out.append(html, pos, wxString::npos);
            break;
        }
        out.append(html, pos, open - pos);
        pos = open;

        // Comments and PHP blocks between tags are copied as they are.
        if (StartsAt(html, pos, wxS("<!--")))
        {
            const size_t close = html.find(wxS("-->"), pos + 4);
            const size_t end = close == wxString::npos ? length : close + 3;
            out.append(html, pos, end - pos);
            pos = end;
            continue;
        }
        if (StartsAt(html, pos, wxS("<?")))
        {
            const size_t close = html.find(wxS("?>"), pos + 2);
            const size_t end = close == wxString::npos ? length : close + 2;
            out.append(html, pos, end - pos);
            pos = end;
            continue;
        }
        const bool startTag = pos + 1 < length && wxIsalpha(html[pos + 1]);
        const size_t tagEnd = FindTagEnd(html, pos);
        if (!startTag || tagEnd == wxString::npos)
        {
            // Not an element's start tag (a closing tag, a declaration, a
            // lone "<"): copied up to its end.
            const size_t end = tagEnd == wxString::npos ? pos + 1 : tagEnd + 1;
            out.append(html, pos, end - pos);
            pos = end;
            continue;
        }

        wxString tag = html.Mid(pos, tagEnd + 1 - pos);
        Attribute id, style;
        FindAttributes(tag, id, style);
        if (style.start != wxString::npos && style.quoted)
        {
            const wxString declarations = tag.Mid(style.valueStart, style.valueEnd - style.valueStart);
            // PHP code in a style cannot move into a style sheet.
            if (declarations.find(wxS("<?")) == wxString::npos)
            {
                if (id.start != wxString::npos)
                {
                    const wxString identifier = DecodeAttribute(tag.Mid(id.valueStart, id.valueEnd - id.valueStart));
                    if (IsPlainIdentifier(identifier))
                    {
                        styles[identifier] = DecodeAttribute(declarations);
                        tag.erase(style.start, style.end - style.start);
                    }
                }
                else if (m_optimizeInlineStyles)
                {
                    const wxString identifier = wxString::Format(wxS("%suid%d"), wxS("ts_"), number);
                    styles[identifier] = DecodeAttribute(declarations);
                    tag.replace(style.start, style.end - style.start,
                                wxString::Format(wxS(" id=\"%suid%d\""), wxS("ts_"), number));
                    ++number;
                }
            }
        }
        out << tag;
        pos = tagEnd + 1;

        // The content of a script or style element is no HTML.
        for (const wxString& name : {wxString(wxS("script")), wxString(wxS("style"))})
        {
            if (!StartsAtNoCase(html, open + 1, name))
                continue;
            const size_t after = open + 1 + name.length();
            if (after < length && !IsSpace(html[after]) && html[after] != '>' && html[after] != '/')
                continue;
            const wxString closing = wxS("</") + name;
            size_t close = pos;
            while (close < length)
            {
                close = html.find(wxS("</"), close);
                if (close == wxString::npos || StartsAtNoCase(html, close, closing))
                    break;
                close += 2;
            }
            if (close == wxString::npos || close >= length)
                close = length;
            out.append(html, pos, close - pos);
            pos = close;
            break;
        }
    }
    return out;
}

wxString CHtmlGenerator::GetInlineStyleRules(const InlineStyleMap& styles)
{
    wxString css;
    for (InlineStyleMap::const_iterator entry = styles.begin(); entry != styles.end(); ++entry)
    {
        css << wxS("#") << entry->first << Eol << wxS("{") << Eol;
        wxArrayString items;
        SplitDeclarations(entry->second, items);
        for (const wxString& item : items)
        {
            const int colon = item.Find(':');
            if (colon == wxNOT_FOUND)
                continue;
            const wxString name = item.Left(size_t(colon)).Strip(wxString::both);
            wxString value = item.Mid(size_t(colon) + 1).Strip(wxString::both);
            if (name.empty() || value.empty())
                continue;
            // The rule stands in a style element: nothing in it may close it.
            value.Replace(wxS("</"), wxS("<\\/"));
            css << wxS("   ") << name << wxS(": ") << value << wxS(";") << Eol;
        }
        css << wxS("}") << Eol;
    }
    return css;
}
