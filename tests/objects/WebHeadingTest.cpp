// The heading object: defaults, its record through the version gates,
// measuring and drawing with the test fonts at 96 dpi, copying, and its
// text, link and case operations.
#include "objects/text/WebHeading.h"
#include "core/AppContext.h"
#include "tests/objects/ObjectRecordBytes.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

#include <memory>

using namespace recordbytes;

namespace
{

// The heading's own items as that version stores them; every value differs
// from the heading's defaults.
Bytes HeadingItemsAt(int version, int gradientStyle = 5)
{
    Bytes b =
        Join({Int(2), Str("Stored text"), Str("DejaVu Sans"), Int(18), Bool(true), Bool(true), Bool(true),
              Color(wxColour(10, 20, 30)), Str("https://example.com/"), Str("_blank"), Str("Title^Label"), Str("")});
    if (version >= 414)
        Append(b, Join({Color(wxColour(200, 0, 0)), Int(3), Str("Fire"), Int(gradientStyle), Int(3), Int(1), Int(2)}));
    if (version >= 580)
        Append(b, Int(6));
    if (version >= 1080)
        Append(b, Join({Bool(true), Int(900), Int(5), Int(70)}));
    if (version >= 1101)
        Append(b, Join({Str("1.5"), Str("kept")}));
    return b;
}

bool ReadAt(CWebHeading& heading, const Bytes& bytes, int version)
{
    Reader reader(bytes, version);
    const bool ok = heading.Serialize(reader.archive);
    wxLogNull quiet;
    int more = 0;
    EXPECT_FALSE(reader.archive.ReadInt(more)) << "items left after a record of version " << version;
    return ok;
}

// Dark pixels (text) in a band of the bitmap.
int DarkPixelsIn(const wxImage& image, const wxRect& band)
{
    int count = 0;
    for (int y = band.y; y < band.y + band.height && y < image.GetHeight(); ++y)
        for (int x = band.x; x < band.x + band.width && x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100)
                ++count;
    return count;
}

} // namespace

TEST(WebHeading, new_heading_has_the_heading_defaults)
{
    CWebHeading h(wxRect(10, 10, 300, 40));
    EXPECT_EQ(h.m_HeaderSize, 0);
    EXPECT_EQ(h.m_Text, "Heading");
    EXPECT_EQ(h.m_style.FontName, "Arial");
    EXPECT_EQ(h.m_style.FontSize, 24);
    EXPECT_EQ(h.m_style.TextColor[0], wxColour(0, 0, 0));
    EXPECT_EQ(h.m_textAlign, 0);
    EXPECT_TRUE(h.IsFullWidth());
    EXPECT_EQ(h.m_borderStyle, 3);
    EXPECT_EQ(h.m_borderWidth, 0);
    EXPECT_EQ(h.m_style.BackgroundMode[0], 2);
    EXPECT_EQ(h.m_style.MarginTop + h.m_style.MarginLeft + h.m_style.MarginRight + h.m_style.MarginBottom, 0);
    EXPECT_FALSE(h.m_SmoothScrolling);
    EXPECT_EQ(h.m_ScrollDuration, 600);
    EXPECT_EQ(h.m_ScrollEasing, 0);
    EXPECT_EQ(h.m_ScrollOffset, 0);
    EXPECT_TRUE(h.m_allowBackgroundAlpha);
    EXPECT_TRUE(h.HasBreakpointStyle());
    EXPECT_TRUE(h.CanBeFlexItem());
    EXPECT_EQ(h.GetType(), 84);
    EXPECT_EQ(h.GetTypeName(), "Heading");

    std::unique_ptr<wxObject> made(wxCreateDynamicObject("CWebHeading"));
    EXPECT_NE(dynamic_cast<CWebHeading*>(made.get()), nullptr);
}

TEST(WebHeading, record_round_trip_keeps_every_stored_field_and_the_border_width)
{
    CWebHeading h(wxRect(5, 6, 320, 50));
    h.m_name = wxS("Title");
    h.m_HeaderSize = 3;
    h.m_Text = wxS("Line one\nLine two &nbsp;");
    h.m_style.FontName = wxS("DejaVu Serif");
    h.m_style.FontSize = 36;
    h.m_bold = h.m_underline = h.m_italic = true;
    h.m_style.TextColor[0] = wxColour(1, 2, 3);
    h.m_linkUrl = wxS("https://example.com/a");
    h.m_linkTarget = wxS("_self");
    h.m_linkTitle = wxS("T^L");
    h.m_style.BorderColor[0] = wxColour(9, 8, 7);
    h.m_borderWidth = 7;
    h.m_style.GradientName[0] = wxS("Fire");
    h.m_style.GradientStyle[0] = 22;
    h.m_style.BackgroundRepeat[0] = 2;
    h.m_linkRel = 3;
    h.m_SmoothScrolling = true;
    h.m_ScrollDuration = 1200;
    h.m_ScrollEasing = 7;
    h.m_ScrollOffset = -20;
    h.m_LineHeight = wxS("1.25");
    h.m_ReservedText = wxS("reserved");

    const Bytes bytes = Write(h);
    CWebHeading read;
    ASSERT_TRUE(ReadAt(read, bytes, 1310));
    EXPECT_EQ(read.m_name, "Title");
    EXPECT_EQ(read.m_rect, wxRect(5, 6, 320, 50));
    EXPECT_EQ(read.m_HeaderSize, 3);
    EXPECT_EQ(read.m_Text, h.m_Text);
    EXPECT_EQ(read.m_style.FontName, "DejaVu Serif");
    EXPECT_EQ(read.m_style.FontSize, 36);
    EXPECT_TRUE(read.m_bold && read.m_underline && read.m_italic);
    EXPECT_EQ(read.m_style.TextColor[0], wxColour(1, 2, 3));
    EXPECT_EQ(read.m_linkUrl, h.m_linkUrl);
    EXPECT_EQ(read.m_linkTarget, "_self");
    EXPECT_EQ(read.m_linkTitle, "T^L");
    EXPECT_EQ(read.m_style.BorderColor[0], wxColour(9, 8, 7));
    EXPECT_EQ(read.m_borderWidth, 7);
    EXPECT_EQ(read.m_style.GradientName[0], "Fire");
    EXPECT_EQ(read.m_style.GradientStyle[0], 22);
    EXPECT_EQ(read.m_style.BackgroundRepeat[0], 2);
    EXPECT_EQ(read.m_linkRel, 3);
    EXPECT_TRUE(read.m_SmoothScrolling);
    EXPECT_EQ(read.m_ScrollDuration, 1200);
    EXPECT_EQ(read.m_ScrollEasing, 7);
    EXPECT_EQ(read.m_ScrollOffset, -20);
    EXPECT_EQ(read.m_LineHeight, "1.25");
    EXPECT_EQ(read.m_ReservedText, "reserved");
    // Written again, the record is the same.
    EXPECT_EQ(Write(read), bytes);
}

TEST(WebHeading, older_records_stop_at_their_version_gate)
{
    struct Case
    {
        int version;
        bool border;
        bool rel;
        bool scrolling;
        bool lineHeight;
    };
    const Case cases[] = {{413, false, false, false, false},
                          {414, true, false, false, false},
                          {1079, true, true, false, false},
                          {1100, true, true, true, false},
                          {1101, true, true, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        CWebHeading h;
        ASSERT_TRUE(ReadAt(h, Join({BaseAt(c.version, BaseValues()), HeadingItemsAt(c.version)}), c.version));
        EXPECT_EQ(h.m_HeaderSize, 2);
        EXPECT_EQ(h.m_Text, "Stored text");
        EXPECT_EQ(h.m_style.FontSize, 18);
        EXPECT_EQ(h.m_linkTitle, "Title^Label");
        EXPECT_EQ(h.m_style.BorderColor[0] == wxColour(200, 0, 0), c.border);
        EXPECT_EQ(h.m_style.GradientName[0] == "Fire", c.border);
        EXPECT_EQ(h.m_linkRel, c.rel ? 6 : 0);
        EXPECT_EQ(h.m_SmoothScrolling, c.scrolling);
        EXPECT_EQ(h.m_ScrollDuration, c.scrolling ? 900 : 600);
        EXPECT_EQ(h.m_ScrollOffset, c.scrolling ? 70 : 0);
        EXPECT_EQ(h.m_LineHeight, c.lineHeight ? "1.5" : "");
        EXPECT_EQ(h.m_ReservedText, c.lineHeight ? "kept" : "");
    }
}

TEST(WebHeading, gradient_styles_of_old_records_are_renumbered_once)
{
    struct Case
    {
        int version;
        int baseStyle;
        int headingStyle;
        int expected;
    };
    const Case cases[] = {
        {1079, 2, 13, 13},
        {1079, 2, 14, 20},
        {1080, 2, 14, 14},
        // Without the heading's own background items only the base reads a
        // style, and it renumbers it itself.
        {413, 14, 0, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.headingStyle);
        BaseValues base;
        base.gradientStyle = c.baseStyle;
        CWebHeading h;
        ASSERT_TRUE(ReadAt(h, Join({BaseAt(c.version, base), HeadingItemsAt(c.version, c.headingStyle)}), c.version));
        EXPECT_EQ(h.m_style.GradientStyle[0], c.expected);
    }
}

TEST(WebHeading, legacy_border_style_and_background_clip_are_converted)
{
    BaseValues base;
    base.borderStyle = 13;
    base.valueC = 5;
    base.backgroundClip = 2;
    CWebHeading h;
    ASSERT_TRUE(ReadAt(h, Join({BaseAt(1310, base), HeadingItemsAt(1310)}), 1310));
    EXPECT_EQ(h.m_borderStyle, 3);
    EXPECT_EQ(h.m_borderWidth, 0);
    EXPECT_EQ(h.m_backgroundClip, 0);
    EXPECT_EQ(h.m_style.BackgroundMode[0], 2);

    base.borderStyle = 4;
    CWebHeading kept;
    ASSERT_TRUE(ReadAt(kept, Join({BaseAt(1310, base), HeadingItemsAt(1310)}), 1310));
    EXPECT_EQ(kept.m_borderStyle, 4);
    EXPECT_EQ(kept.m_borderWidth, 5);
}

TEST(WebHeading, truncated_record_reports_failure)
{
    Bytes bytes = Join({BaseAt(1310, BaseValues()), HeadingItemsAt(1310)});
    bytes.resize(bytes.size() - 6);
    CWebHeading h;
    wxLogNull quiet;
    Reader reader(bytes, 1310);
    EXPECT_FALSE(h.Serialize(reader.archive));
}

// ---------------------------------------------------------------------------
// Measuring and drawing

TEST(WebHeading, measuring_is_cached_by_width_until_the_text_changes)
{
    CWebHeading h(wxRect(0, 0, 300, 40));
    const wxSize first = h.MeasureSize(300);
    EXPECT_EQ(first.x, 300);
    EXPECT_GT(first.y, 20);
    h.m_Text = wxS("Changed behind the cache\nwith a second line");
    EXPECT_EQ(h.MeasureSize(300), first) << "the same width is answered from the cache";

    h.SetText(0, wxS("Heading\nSecond line"));
    const wxSize twoLines = h.MeasureSize(300);
    EXPECT_GT(twoLines.y, first.y + first.y / 2);

    h.SetLineSpacing(wxS("2.0"));
    EXPECT_GT(h.MeasureSize(300).y, twoLines.y);
    h.ChangeTextCase(1);
    EXPECT_EQ(h.m_Text, "HEADING\nSECOND LINE");
    EXPECT_EQ(h.m_MeasuredWidth, 0);
}

TEST(WebHeading, heading_wider_than_999_px_still_measures_its_height)
{
    CWebHeading narrow(wxRect(0, 0, 300, 40));
    const int oneLine = narrow.MeasureSize(300).y;
    ASSERT_GT(oneLine, 0);
    // About 1300 pixels of text in one line at 24 points.
    const wxString longLine = wxS("A very long heading line that runs across the whole width of a wide page here");
    for (int width : {1000, 1600, 2500})
    {
        SCOPED_TRACE(width);
        CWebHeading wide(wxRect(0, 0, width, 40));
        EXPECT_EQ(wide.MeasureSize(width).y, oneLine);
        wide.SetText(0, longLine);
        const int height = wide.MeasureSize(width).y;
        EXPECT_GT(height, 0);
        if (width >= 1600)
        {
            EXPECT_EQ(height, oneLine) << "the text fits one line of that width";
        }
    }
}

TEST(WebHeading, text_taller_than_the_measuring_box_counts_as_zero_high)
{
    CWebHeading h(wxRect(0, 0, 200, 40));
    h.m_style.PaddingTop = 3;
    h.m_style.PaddingBottom = 4;
    h.m_borderWidth = 2;
    wxString tall;
    for (int i = 0; i < 40; ++i)
        tall << wxS("Line ") << i << wxS("\n");
    h.SetText(0, tall);
    EXPECT_EQ(h.MeasureSize(200).y, 3 + 4 + 2 + 2);
}

TEST(WebHeading, non_breaking_space_draws_nothing_but_measures_one_line)
{
    CWebHeading text(wxRect(0, 0, 300, 60));
    CWebHeading blank(wxRect(0, 0, 300, 60));
    blank.m_Text = wxS("&nbsp;");
    EXPECT_EQ(blank.MeasureSize(300).y, text.MeasureSize(300).y);

    wxBitmap bitmap(300, 60);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        blank.Draw(dc);
    }
    EXPECT_EQ(DarkPixelsIn(bitmap.ConvertToImage(), wxRect(0, 0, 300, 60)), 0);
}

TEST(WebHeading, heading_last_line_is_not_clipped_by_a_border_counted_twice)
{
    CWebHeading h(wxRect(0, 0, 400, 40));
    h.m_Text = wxS("First line\nLast line");
    h.m_borderWidth = 12;
    h.m_style.BorderColor[0] = wxColour(255, 0, 0);
    h.m_style.PaddingTop = h.m_style.PaddingBottom = h.m_style.PaddingLeft = h.m_style.PaddingRight = 4;
    const wxSize size = h.MeasureSize(400);
    h.m_rect = wxRect(0, 0, size.x, size.y);

    // The text box has exactly the height that measuring found for the text.
    const wxRect box = h.GetTextRect();
    EXPECT_EQ(box.height, size.y - 2 * 12 - 2 * 4);
    EXPECT_EQ(box.x, 12 + 4);

    // The last line is drawn whole: the lower part of its letters, just
    // above the padding, holds text pixels.
    wxBitmap bitmap(size.x, size.y);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        h.Draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const int textBottom = size.y - 12 - 4;
    const wxRect letterBottoms(12 + 4, textBottom - 14, size.x - 2 * (12 + 4), 10);
    EXPECT_GT(DarkPixelsIn(image, letterBottoms), 20);
}

TEST(WebHeading, drawing_follows_alignment_and_transform)
{
    struct Case
    {
        int align;
        bool inLeftThird;
        bool inRightThird;
    };
    const Case cases[] = {{0, true, false}, {1, false, false}, {2, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.align);
        CWebHeading h(wxRect(0, 0, 600, 50));
        h.m_Text = wxS("Hi");
        h.m_textAlign = c.align;
        wxBitmap bitmap(600, 50);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            h.Draw(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_EQ(DarkPixelsIn(image, wxRect(0, 0, 200, 50)) > 0, c.inLeftThird);
        EXPECT_EQ(DarkPixelsIn(image, wxRect(400, 0, 200, 50)) > 0, c.inRightThird);
        EXPECT_EQ(DarkPixelsIn(image, wxRect(200, 0, 200, 50)) > 0, c.align == 1);
    }
}

TEST(WebHeading, line_factor_reads_a_leading_number)
{
    const std::pair<const char*, double> cases[] = {{"", 1.0},      {"1.5", 1.5}, {"  2", 2.0},
                                                    {"1.5em", 1.5}, {"abc", 0.0}, {"0.2", 0.2}};
    for (const auto& [text, factor] : cases)
    {
        CWebHeading h;
        h.m_LineHeight = wxString::FromUTF8(text);
        EXPECT_DOUBLE_EQ(h.GetLineFactor(), factor) << text;
    }
}

// ---------------------------------------------------------------------------
// Copying, texts and links

TEST(WebHeading, clone_keeps_identity_and_heading_fields)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebHeading* h = site.Place(page, new CWebHeading(wxRect(10, 20, 300, 40)), wxS("Title"));
    h->m_HeaderSize = 6;
    h->m_Text = wxS("Copied");
    h->m_BeforeText = wxS("before");
    h->m_style.FontSize = 40;
    h->m_linkUrl = wxS("about.html");
    h->m_linkRel = 2;
    h->m_SmoothScrolling = true;
    h->m_ScrollOffset = 30;
    h->m_kindText = wxS("Menu entry");
    h->m_LineHeight = wxS("1.2");
    h->m_ReservedText = wxS("r");
    h->m_borderWidth = 4;
    h->m_groupId = 3;

    std::unique_ptr<CWebHeading> copy(static_cast<CWebHeading*>(h->Clone(nullptr, nullptr)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_id, h->m_id);
    EXPECT_EQ(copy->m_name, "Title");
    EXPECT_EQ(copy->m_groupId, 3);
    EXPECT_EQ(copy->m_rect, h->m_rect);
    EXPECT_EQ(copy->m_HeaderSize, 6);
    EXPECT_EQ(copy->m_Text, "Copied");
    EXPECT_TRUE(copy->m_BeforeText.empty());
    EXPECT_EQ(copy->m_style.FontSize, 40);
    EXPECT_EQ(copy->m_linkUrl, "about.html");
    EXPECT_EQ(copy->m_linkRel, 2);
    EXPECT_TRUE(copy->m_SmoothScrolling);
    EXPECT_EQ(copy->m_ScrollOffset, 30);
    EXPECT_EQ(copy->m_kindText, "Menu entry");
    EXPECT_EQ(copy->m_LineHeight, "1.2");
    EXPECT_EQ(copy->m_ReservedText, "r");
    EXPECT_EQ(copy->m_borderWidth, 4);
}

TEST(WebHeading, texts_links_and_files_act_on_the_one_heading_text)
{
    CWebHeading h;
    h.m_BeforeText = wxS("Heading before");
    h.m_AfterText = wxS("after heading");
    h.SetLink(5, wxS("file:///tmp/doc.pdf"));
    EXPECT_EQ(h.GetLink(0), "file:///tmp/doc.pdf");
    EXPECT_EQ(h.GetLinkCount(), 1);
    h.SetText(3, wxS("heading one heading"));
    EXPECT_EQ(h.GetText(7, 0), "heading one heading");
    EXPECT_EQ(h.ReplaceText(wxS("heading"), wxS("title"), true, true), 2);
    EXPECT_EQ(h.m_Text, "title one title");
    EXPECT_EQ(h.m_BeforeText, "Heading before");
    EXPECT_EQ(h.m_AfterText, "after heading");

    h.m_style.BackgroundImage[0] = wxS("/tmp/back.png");
    CFileReferenceList files;
    h.GetFileReferences(files);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(*files[0], "/tmp/back.png");
    EXPECT_EQ(*files[1], "file:///tmp/doc.pdf");

    h.SetDefaultFont(wxS("Courier"), 9, *wxRED);
    EXPECT_EQ(h.m_style.FontName, "Arial");
    EXPECT_EQ(h.m_style.FontSize, 24);
    EXPECT_EQ(h.m_style.TextColor[0], *wxBLACK);
}
