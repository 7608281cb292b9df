#include "core/records/PopupWindowInfo.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recordbytes;

namespace
{
CPopupWindowInfo Populated()
{
    CPopupWindowInfo p;
    p.m_Left = "-1";
    p.m_Top = "";
    p.m_Width = "640";
    p.m_Height = "50%";
    p.m_Resizable = true;
    p.m_LocationBar = false;
    p.m_MenuBar = true;
    p.m_ScrollBars = true;
    p.m_StatusBar = false;
    p.m_ToolBar = true;
    return p;
}

void ExpectSameFields(const CPopupWindowInfo& a, const CPopupWindowInfo& b)
{
    EXPECT_EQ(a.m_Left, b.m_Left);
    EXPECT_EQ(a.m_Top, b.m_Top);
    EXPECT_EQ(a.m_Width, b.m_Width);
    EXPECT_EQ(a.m_Height, b.m_Height);
    EXPECT_EQ(a.m_Resizable, b.m_Resizable);
    EXPECT_EQ(a.m_LocationBar, b.m_LocationBar);
    EXPECT_EQ(a.m_MenuBar, b.m_MenuBar);
    EXPECT_EQ(a.m_ScrollBars, b.m_ScrollBars);
    EXPECT_EQ(a.m_StatusBar, b.m_StatusBar);
    EXPECT_EQ(a.m_ToolBar, b.m_ToolBar);
}
} // namespace

TEST(PopupWindowInfo, DefaultRecordLayoutAndReadBack)
{
    CPopupWindowInfo p;
    const Bytes written = Write(p);
    EXPECT_EQ(written, Join({Str("0"), Str("0"), Str("0"), Str("0"), Bool(false), Bool(false), Bool(false), Bool(false),
                             Bool(false), Bool(false)}));
    Reader r(written);
    CPopupWindowInfo read = Populated();
    EXPECT_TRUE(read.Serialize(r.archive));
    ExpectSameFields(read, CPopupWindowInfo());
}

TEST(PopupWindowInfo, PopulatedLayoutAndRoundTrip)
{
    CPopupWindowInfo p = Populated();
    const Bytes written = Write(p);
    // Resizable, location bar, menu bar, scrollbars, status bar, tool bar.
    EXPECT_EQ(written, Join({Str("-1"), Str(""), Str("640"), Str("50%"), Bool(true), Bool(false), Bool(true),
                             Bool(true), Bool(false), Bool(true)}));
    Reader r(written);
    CPopupWindowInfo read;
    EXPECT_TRUE(read.Serialize(r.archive));
    ExpectSameFields(read, p);
}

TEST(PopupWindowInfo, EachFlagHasItsOwnPlace)
{
    bool CPopupWindowInfo::*const flags[] = {&CPopupWindowInfo::m_Resizable, &CPopupWindowInfo::m_LocationBar,
                                             &CPopupWindowInfo::m_MenuBar,   &CPopupWindowInfo::m_ScrollBars,
                                             &CPopupWindowInfo::m_StatusBar, &CPopupWindowInfo::m_ToolBar};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        CPopupWindowInfo p;
        p.*flags[i] = true;
        Reader r(Write(p));
        CPopupWindowInfo read;
        ASSERT_TRUE(read.Serialize(r.archive));
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(read.*flags[j], i == j) << j;
    }
}

TEST(PopupWindowInfo, ShortArchiveReportsFailure)
{
    LogCapture log;
    Reader r(Join({Str("10"), Str("20"), Str("300"), Str("200"), Bool(true)}));
    CPopupWindowInfo read;
    EXPECT_FALSE(read.Serialize(r.archive));
    EXPECT_EQ(read.m_Height, "200");
    EXPECT_TRUE(read.m_Resizable);
    EXPECT_FALSE(read.m_ToolBar);
}

TEST(PopupWindowInfo, CopyAndAssignmentKeepTextsUnchanged)
{
    const CPopupWindowInfo source = Populated();
    CPopupWindowInfo copy(source);
    ExpectSameFields(copy, source);
    CPopupWindowInfo assigned;
    assigned = source;
    ExpectSameFields(assigned, source);
    CPopupWindowInfo& alias = assigned;
    assigned = alias;
    ExpectSameFields(assigned, source);
}

TEST(PopupWindowInfo, CreatedByClassName)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CPopupWindowInfo"));
    auto* p = dynamic_cast<CPopupWindowInfo*>(object.get());
    ASSERT_NE(p, nullptr);
    ExpectSameFields(*p, CPopupWindowInfo());
    EXPECT_EQ(p->m_Width, "0");
}
