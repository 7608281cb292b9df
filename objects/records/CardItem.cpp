#include "objects/records/CardItem.h"

#include "core/CssWriters.h"
#include "core/records/BorderStyle.h"
#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"
#include "objects/TessaraObject.h"
#include "objects/shapes/WebClipArt.h"

#include <wx/arrimpl.cpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(CCardItem, wxObject);

namespace
{
// Versions of the project format that added items to the record.
constexpr int VersionAnimations = 680;
constexpr int VersionDecoration = 880;
constexpr int VersionPlacement = 980;
constexpr int VersionTheme = 1080;

// The longest link text the editor's list shows in full.
constexpr size_t DisplayTextLimit = 50;

// The number at the start of a text, as the C library's text-to-number
// readers take it (leading blanks skipped, 0 without digits), in any locale.
double LeadingNumber(const wxString& text)
{
    const std::string s = text.ToStdString(wxConvUTF8);
    size_t start = s.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return 0.0;
    if (s[start] == '+')
        ++start;
    double value = 0.0;
    const auto result = std::from_chars(s.data() + start, s.data() + s.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

int LeadingInt(const wxString& text)
{
    const double value = std::trunc(LeadingNumber(text));
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

// numerator / denominator rounded to the nearest integer, ties to even; 0
// for a denominator of 0 or less.
int DivideRoundEven(long long numerator, long long denominator)
{
    if (denominator <= 0)
        return 0;
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0)
    {
        remainder += denominator;
        --quotient;
    }
    const long long twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && (quotient % 2) != 0))
        ++quotient;
    return static_cast<int>(std::clamp<long long>(quotient, INT_MIN, INT_MAX));
}

// A value computed in a wider type, kept within the range of int so that
// damaged placement values cannot overflow.
int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// One axis of GetRect: the start and length of the item inside the area.
void PlaceAxis(int mode, long long offset, long long size, long long areaStart, long long areaSize, int& start,
               int& length)
{
    long long s = areaStart + offset;
    long long l = 0;
    switch (mode)
    {
    case CCardItem::PlaceStart:
        l = size;
        break;
    case CCardItem::PlaceCenter:
        s = areaStart + (areaSize - size) / 2;
        l = size;
        break;
    case CCardItem::PlaceEnd:
        s = areaStart + areaSize - offset - size;
        l = size;
        break;
    case CCardItem::PlaceStretch:
        l = areaSize - offset - size;
        break;
    case CCardItem::PlaceScale:
        s = areaStart + DivideRoundEven(offset * areaSize, 1000);
        l = DivideRoundEven(size * areaSize, 1000);
        break;
    default:
        break;
    }
    start = ClampToInt(s);
    length = ClampToInt(l);
}

// One axis of SetRect: the item's offset and size for a drawn start and
// length. Scaling against an empty area keeps the previous values, which no
// thousandths can be taken of.
void StoreAxis(int mode, long long start, long long length, long long areaStart, long long areaSize, int& offset,
               int& size)
{
    switch (mode)
    {
    case CCardItem::PlaceEnd:
        offset = ClampToInt(areaStart + areaSize - start - length);
        size = ClampToInt(length);
        break;
    case CCardItem::PlaceStretch:
        offset = ClampToInt(start - areaStart);
        size = ClampToInt(areaStart + areaSize - start - length);
        break;
    case CCardItem::PlaceScale:
        if (areaSize > 0)
        {
            offset = DivideRoundEven((start - areaStart) * 1000, areaSize);
            size = DivideRoundEven(length * 1000, areaSize);
        }
        break;
    default:
        offset = ClampToInt(start - areaStart);
        size = ClampToInt(length);
        break;
    }
}

template <typename Array> void AppendCopies(Array& target, const Array& source)
{
    for (size_t i = 0; i < source.GetCount(); ++i)
        target.Add(source[i]);
}
} // namespace

CCardItem::CCardItem() : TextColor(0, 0, 0, 255), FontName(wxS("Arial")), BorderColor(0, 0, 0, 255)
{
    Background.BackgroundColor = wxColour(255, 255, 255, 255);
    Shape.m_fontName = wxS("Blobs");
    Shape.m_glyphCode = 0;
}

CCardItem::CCardItem(const CCardItem& other) : wxObject()
{
    CopyFrom(other);
}

CCardItem& CCardItem::operator=(const CCardItem& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CCardItem::~CCardItem() = default;

void CCardItem::CopyFrom(const CCardItem& other)
{
    Kind = other.Kind;
    Value = other.Value;
    ExtraValues = other.ExtraValues;
    TextColor = other.TextColor;
    Background = other.Background;
    StyleName = other.StyleName;
    UseTheme = other.UseTheme;
    FontSize = other.FontSize;
    FontStyle = other.FontStyle;
    FontName = other.FontName;
    TextAlign = other.TextAlign;
    TextDecoration = other.TextDecoration;
    for (int i = 0; i < 4; ++i)
        ExtraInts[i] = other.ExtraInts[i];
    BorderColor = other.BorderColor;
    BorderRadius = other.BorderRadius;
    BorderAlpha = other.BorderAlpha;
    BorderWidth = other.BorderWidth;
    BorderStyle = other.BorderStyle;
    PaddingLeft = other.PaddingLeft;
    PaddingTop = other.PaddingTop;
    PaddingRight = other.PaddingRight;
    PaddingBottom = other.PaddingBottom;
    MarginLeft = other.MarginLeft;
    MarginTop = other.MarginTop;
    MarginRight = other.MarginRight;
    MarginBottom = other.MarginBottom;
    LayoutHeight = other.LayoutHeight;
    Left = other.Left;
    Top = other.Top;
    Width = other.Width;
    Height = other.Height;
    HorizontalMode = other.HorizontalMode;
    VerticalMode = other.VerticalMode;
    DrawnRect = other.DrawnRect;
    LayoutValues[0] = other.LayoutValues[0];
    LayoutValues[1] = other.LayoutValues[1];
    MinWidth = other.MinWidth;
    MaxWidth = other.MaxWidth;
    Link = other.Link;
    Options = other.Options;
    Animations.Clear();
    AppendCopies(Animations, other.Animations);
    Transitions.Clear();
    AppendCopies(Transitions, other.Transitions);
    MouseTrack = other.MouseTrack;
    Tilt3D = other.Tilt3D;
    Shape = other.Shape;
    ClearDrawingCaches();
}

void CCardItem::ClearDrawingCaches()
{
    m_shapePath = wxGraphicsPath();
    for (double& bound : ShapeBounds)
        bound = 0.0;
}

bool CCardItem::Serialize(wxSerialize& archive)
{
    // The image of an image item is a file of the project; every other
    // source text is stored as it is.
    const auto serializeSource = [&archive, this]()
    {
        if (Kind == KindImage && archive.GetDocument())
            SerializeFilePath(archive, FontName);
        else if (archive.IsStoring())
            archive << FontName;
        else
            archive >> FontName;
    };

    if (archive.IsStoring())
    {
        archive << Kind << Value << ExtraValues;
        SerializeColor(archive, TextColor);
        Background.Serialize(archive);
        SerializeColor(archive, BorderColor);
        archive << BorderAlpha << BorderRadius << BorderWidth << BorderStyle;
        archive << PaddingTop << PaddingRight << PaddingBottom << PaddingLeft;
        archive << MarginTop << MarginRight << MarginBottom << MarginLeft;
        archive << FontSize << FontStyle;
        serializeSource();
        Link.Serialize(archive);
        archive << static_cast<int>(Options.size());
        for (const auto& entry : Options)
            archive << entry.first << entry.second;
        archive << static_cast<int>(Animations.GetCount());
        for (size_t i = 0; i < Animations.GetCount() && archive.IsOk(); ++i)
            Animations[i].Serialize(archive);
        archive << static_cast<int>(Transitions.GetCount());
        for (size_t i = 0; i < Transitions.GetCount() && archive.IsOk(); ++i)
            Transitions[i].Serialize(archive);
        archive << TextAlign << TextDecoration << StyleName;
        archive << Left << Top << Width << Height << HorizontalMode << VerticalMode;
        archive << MinWidth << MaxWidth << MouseTrack << Tilt3D;
        Shape.Serialize(archive);
        archive << UseTheme;
        for (int value : ExtraInts)
            archive << value;
        return archive.IsOk();
    }

    const int version = archive.GetFileVersion();
    archive >> Kind >> Value >> ExtraValues;
    SerializeColor(archive, TextColor);
    Background.Serialize(archive);
    SerializeColor(archive, BorderColor);
    archive >> BorderAlpha >> BorderRadius >> BorderWidth >> BorderStyle;
    if (BorderColor.IsOk())
        BorderColor = wxColour(BorderColor.Red(), BorderColor.Green(), BorderColor.Blue(),
                               static_cast<unsigned char>(wxClip(BorderAlpha, 0, 255)));
    archive >> PaddingTop >> PaddingRight >> PaddingBottom >> PaddingLeft;
    archive >> MarginTop >> MarginRight >> MarginBottom >> MarginLeft;
    archive >> FontSize >> FontStyle;
    serializeSource();
    Link.Serialize(archive);

    int count = 0;
    archive >> count;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        wxString key;
        wxString value;
        archive >> key >> value;
        if (archive.IsOk())
            Options[key] = value;
    }

    if (version >= VersionAnimations)
    {
        count = 0;
        archive >> count;
        for (int i = 0; i < count && archive.IsOk(); ++i)
        {
            CAnimation animation;
            if (animation.Serialize(archive))
                Animations.Add(animation);
        }
        count = 0;
        archive >> count;
        for (int i = 0; i < count && archive.IsOk(); ++i)
        {
            CTransition transition;
            if (transition.Serialize(archive))
                Transitions.Add(transition);
        }
        archive >> TextAlign;
    }
    if (version >= VersionDecoration)
        archive >> TextDecoration;
    if (version >= VersionPlacement)
    {
        archive >> StyleName;
        archive >> Left >> Top >> Width >> Height >> HorizontalMode >> VerticalMode;
        archive >> MinWidth >> MaxWidth >> MouseTrack >> Tilt3D;
        Shape.Serialize(archive);
        ClearDrawingCaches();
    }
    if (version >= VersionTheme)
    {
        archive >> UseTheme;
        for (int& value : ExtraInts)
            archive >> value;
    }
    return archive.IsOk();
}

wxString CCardItem::GetKindName() const
{
    static const char* const names[] = {"Text", "Image",     "Button", "Video",     "Divider",      "Header", "Footer",
                                        "HTML", "List Item", "Shape",  "Ecommerce", "Column Break", "Text"};
    if (Kind < 0 || Kind >= static_cast<int>(WXSIZEOF(names)))
        return wxString();
    return names[Kind];
}

wxString CCardItem::GetDisplayText() const
{
    switch (Kind)
    {
    case KindImage:
        return FontName;
    case KindButton:
    case KindListItem:
        if (Link.Text.empty())
            return wxS("[") + Link.Image + wxS("]");
        return Link.Text;
    case KindVideo:
        return wxS("Video");
    case KindDivider:
        return wxString::Format(wxS("%dpx %s %s"), BorderWidth, ColorToHex(BorderColor),
                                GetBorderStyleName(BorderStyle));
    case KindShape:
        return wxString::Format(wxS("%s [%d]"), Shape.m_fontName, Shape.m_glyphCode);
    case KindColumnBreak:
        return Value;
    default:
        if (Link.Text.length() > DisplayTextLimit)
            return Link.Text.Left(DisplayTextLimit) + wxS("...");
        return Link.Text;
    }
}

int CCardItem::ApplyAspect(int width, int height) const
{
    const long long w = width;
    switch (Kind)
    {
    case KindShape:
        switch (FontSize)
        {
        case 1:
            return width;
        case 2:
            return ClampToInt(2 * w / 3);
        case 3:
            return ClampToInt(3 * w / 4);
        case 4:
            return ClampToInt(9 * w / 16);
        case 5:
            return ClampToInt(3 * w / 2);
        case 6:
            return ClampToInt(4 * w / 3);
        case 7:
            return ClampToInt(16 * w / 9);
        default:
            return height;
        }
    case KindVideo:
        if (FontSize == 0)
            return ClampToInt(9 * w / 16);
        if (FontSize == 1)
            return ClampToInt(3 * w / 4);
        return height;
    case KindImage:
        if (FontSize == 0 && !Value.empty() && !ExtraValues.empty())
        {
            const double naturalWidth = LeadingNumber(Value);
            const double factor = naturalWidth == 0.0 ? 1.0 : LeadingNumber(ExtraValues) / naturalWidth;
            const double scaled = std::round(width * factor);
            if (!std::isfinite(scaled) || std::fabs(scaled) > 2147483647.0)
                return height;
            return static_cast<int>(scaled);
        }
        return height;
    default:
        return height;
    }
}

wxRect CCardItem::GetRect(const wxRect& area) const
{
    wxRect rect;
    PlaceAxis(HorizontalMode, Left, Width, area.x, area.width, rect.x, rect.width);
    PlaceAxis(VerticalMode, Top, Height, area.y, area.height, rect.y, rect.height);

    const int minimum = MinWidth.empty() ? 1 : LeadingInt(MinWidth);
    if (rect.width < minimum)
        rect.width = minimum;
    if (!MaxWidth.empty())
    {
        const int maximum = LeadingInt(MaxWidth);
        if (rect.width > maximum)
            rect.width = maximum;
    }
    if (rect.height <= 0)
        rect.height = 1;

    rect.height = ApplyAspect(rect.width, rect.height);
    return rect;
}

void CCardItem::SetRect(const wxRect& area, const wxRect& rect)
{
    const int height = ApplyAspect(rect.width, rect.height);
    StoreAxis(HorizontalMode, rect.x, rect.width, area.x, area.width, Left, Width);
    StoreAxis(VerticalMode, rect.y, height, area.y, area.height, Top, Height);
}

void CCardItem::CopyFormat(const CCardItem& other, bool takeColours, bool takeLinkEvents, bool takeAnimations)
{
    if (&other == this)
        return;
    const CMenuBarItem link = Link;
    const wxString source = FontName;
    const wxColour textColour = TextColor;
    const wxColour backgroundColour = Background.BackgroundColor;
    const int backgroundAlpha = Background.BackgroundAlpha;
    const wxColour gradientColour = Background.GradientColor;
    const wxColour borderColour = BorderColor;
    const CAnimationArray animations = Animations;
    const CTransitionArray transitions = Transitions;

    *this = other;

    Link = link;
    if (Kind == KindImage || Kind == KindVideo)
        FontName = source;
    if (!takeColours)
    {
        TextColor = textColour;
        Background.BackgroundColor = backgroundColour;
        Background.BackgroundAlpha = backgroundAlpha;
        Background.GradientColor = gradientColour;
        BorderColor = borderColour;
    }
    if (takeLinkEvents)
        Link.Events = other.Link.Events;
    if (!takeAnimations)
    {
        Animations = animations;
        Transitions = transitions;
    }
}

wxString CCardItem::GetMotionEffectAttributes(CTessaraDoc* document, CTessaraPageItem* pageItem) const
{
    if (Transitions.IsEmpty() && MouseTrack == 0 && Tilt3D == 0)
        return wxString();
    // The page object's writer makes the attributes from a stand-in that
    // holds the item's values.
    CTessaraObject standIn;
    standIn.m_document = document;
    standIn.m_pageItem = pageItem;
    standIn.m_transitions = Transitions;
    standIn.m_mouseTracking = MouseTrack;
    standIn.m_tilt3d = Tilt3D;
    return standIn.GetMotionEffectAttributes();
}

const wxGraphicsPath& CCardItem::GetShapePath()
{
    if (!m_shapePath.IsNull())
        return m_shapePath;

    CWebClipArt clipArt;
    clipArt.SetClipArt(Shape);
    m_shapePath = clipArt.GetOutlinePath();
    if (m_shapePath.IsNull())
        return m_shapePath;

    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    m_shapePath.GetBox(&x, &y, &width, &height);
    if (x != 0.0 || y != 0.0)
    {
        if (wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetDefaultRenderer())
        {
            wxGraphicsMatrix move = renderer->CreateMatrix();
            move.Translate(-x, -y);
            m_shapePath.Transform(move);
            m_shapePath.GetBox(&x, &y, &width, &height);
        }
    }
    ShapeBounds[0] = x;
    ShapeBounds[1] = y;
    ShapeBounds[2] = width;
    ShapeBounds[3] = height;
    return m_shapePath;
}

// ---------------------------------------------------------------------------
// Item lists

WX_DEFINE_OBJARRAY(CCardItemArray);

void SwapCardItems(CCardItemArray& items, int first, int second)
{
    const int count = static_cast<int>(items.GetCount());
    if (first < 0 || second < 0 || first >= count || second >= count || first == second)
        return;
    const CCardItem held = items[first];
    items[first] = items[second];
    items[second] = held;
}

bool SameCardItemKinds(const CCardItemArray& first, const CCardItemArray& second)
{
    if (first.GetCount() != second.GetCount())
        return false;
    for (size_t i = 0; i < first.GetCount(); ++i)
    {
        if (first[i].Kind != second[i].Kind)
            return false;
    }
    return true;
}
