#include "core/records/MenuBarItem.h"
#include "core/wxSerialize.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/mstream.h>
#include <wx/propgrid/property.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// Any non-null pointer binds an archive to "a document"; the archive never
// looks behind it.
CTessaraDoc* const kDocument = reinterpret_cast<CTessaraDoc*>(0x1000);

void Be32(Bytes& to, wxUint32 v)
{
    to.insert(to.end(),
              {(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v});
}
void Int(Bytes& to, int v)
{
    to.insert(to.end(), {'i', 4});
    Be32(to, wxUint32(v));
}
void Str(Bytes& to, const char* text)
{
    to.push_back('s');
    const std::string s(text);
    Be32(to, wxUint32(s.size()));
    for (char c : s)
        to.insert(to.end(), {0, (unsigned char)c});
}

// The items written by the item, without the archive header.
Bytes Write(CMenuBarItem& item, bool bound)
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        if (bound)
            archive.SetDocument(kDocument);
        EXPECT_TRUE(item.Serialize(archive));
    }
    Bytes all(out.GetLength());
    out.CopyTo(all.data(), all.size());
    const size_t header = 8; // empty header text, version
    return Bytes(all.begin() + header, all.end());
}

// Reads the items into the item as a project of that version would be
// read; true when the read succeeded and every item was used.
bool Read(const Bytes& items, CMenuBarItem& item, int version, bool bound)
{
    Bytes data = {0, 0, 0, 0, 0, 0, 0, 1};
    data.insert(data.end(), items.begin(), items.end());
    wxMemoryInputStream in(data.data(), data.size());
    wxSerialize archive(in);
    archive.SetFileVersion(version);
    if (bound)
        archive.SetDocument(kDocument);
    if (!item.Serialize(archive))
        return false;
    int more = 0;
    return !archive.ReadInt(more);
}

CEventEx MakeEvent(const char* name, int action)
{
    CEventEx event;
    event.m_EventName = name;
    event.m_Action = action;
    return event;
}

CMenuBarItem MakeItem(const char* text)
{
    CMenuBarItem item;
    item.Text = text;
    item.Url = wxString("smartlink://page00001");
    return item;
}

// Two items, each with one sub-item of its own, events on a grandchild.
CMenuBarItem MakeTree()
{
    CMenuBarItem root = MakeItem("root");
    root.RelFlags = CMenuBarItem::RelNoFollow | CMenuBarItem::RelUgc;
    root.Protection = CMenuBarItem::ProtectionRoles;
    root.Roles = "admin|editor";
    for (const char* name : {"a", "b"})
    {
        CMenuBarItem child = MakeItem(name);
        CMenuBarItem grandchild = MakeItem((wxString(name) + "1").c_str());
        grandchild.Image = wxString(name) + ".png";
        grandchild.Events.Add(MakeEvent("onclick", 3));
        child.SubItems.Add(grandchild);
        root.SubItems.Add(child);
    }
    root.Events.Add(MakeEvent("onmouseover", 1));
    return root;
}

void ExpectSameTree(const CMenuBarItem& a, const CMenuBarItem& b)
{
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Url, b.Url);
    EXPECT_EQ(a.Target, b.Target);
    EXPECT_EQ(a.Image, b.Image);
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.RelFlags, b.RelFlags);
    EXPECT_EQ(a.Protection, b.Protection);
    EXPECT_EQ(a.Roles, b.Roles);
    ASSERT_EQ(a.Events.GetCount(), b.Events.GetCount());
    for (size_t i = 0; i < a.Events.GetCount(); ++i)
    {
        EXPECT_EQ(a.Events[i].m_EventName, b.Events[i].m_EventName);
        EXPECT_EQ(a.Events[i].m_Action, b.Events[i].m_Action);
    }
    ASSERT_EQ(a.SubItems.GetCount(), b.SubItems.GetCount());
    for (size_t i = 0; i < a.SubItems.GetCount(); ++i)
        ExpectSameTree(a.SubItems[i], b.SubItems[i]);
}
} // namespace

TEST(MenuBarItem, NewItemIsEmpty)
{
    const CMenuBarItem item;
    EXPECT_TRUE(item.Text.empty() && item.Url.empty() && item.Target.empty() && item.Image.empty() &&
                item.Title.empty() && item.Roles.empty());
    EXPECT_EQ(item.RelFlags, 0);
    EXPECT_EQ(item.Protection, 0);
    EXPECT_TRUE(item.Events.IsEmpty());
    EXPECT_TRUE(item.SubItems.IsEmpty());
    std::unique_ptr<wxObject> created(wxCreateDynamicObject("CMenuBarItem"));
    EXPECT_NE(wxDynamicCast(created.get(), CMenuBarItem), nullptr);
}

TEST(MenuBarItem, ByteLayoutWithAndWithoutDocument)
{
    CMenuBarItem item;
    item.Text = "T";
    item.Url = "L";
    item.Target = "_blank";
    item.Image = "i.png";
    item.Title = "t^a";
    item.RelFlags = 6;
    item.Roles = "r";
    item.Protection = 3;
    item.SubItems.Add(MakeItem("c"));
    item.SubItems[0].Url = "";

    Bytes child;
    Str(child, "c");
    for (int i = 0; i < 4; ++i)
        Str(child, "");
    Int(child, 0); // no sub-items
    Int(child, 0); // no events
    Bytes head;
    for (const char* text : {"T", "L", "_blank", "i.png", "t^a"})
        Str(head, text);
    Int(head, 1);

    Bytes unbound = head;
    unbound.insert(unbound.end(), child.begin(), child.end());
    Int(unbound, 0);
    EXPECT_EQ(Write(item, false), unbound);

    Bytes boundChild = child;
    Int(boundChild, 0);
    Str(boundChild, "");
    Int(boundChild, 0);
    Bytes bound = head;
    bound.insert(bound.end(), boundChild.begin(), boundChild.end());
    Int(bound, 0);
    Int(bound, 6);
    Str(bound, "r");
    Int(bound, 3);
    EXPECT_EQ(Write(item, true), bound);
}

TEST(MenuBarItem, TreeSurvivesTheArchive)
{
    CMenuBarItem tree = MakeTree();
    for (bool bound : {true, false})
    {
        CMenuBarItem read;
        read.SubItems.Add(MakeItem("stale"));
        ASSERT_TRUE(Read(Write(tree, bound), read, wxSerialize::CurrentFileVersion, bound)) << bound;
        if (bound)
            ExpectSameTree(read, tree);
        else
        {
            // without a document the link relations and protection are not stored
            EXPECT_EQ(read.RelFlags, 0);
            EXPECT_EQ(read.Protection, 0);
            read.RelFlags = tree.RelFlags;
            read.Protection = tree.Protection;
            read.Roles = tree.Roles;
            ExpectSameTree(read, tree);
        }
    }
}

TEST(MenuBarItem, OldProjectsKeepWhatTheyDidNotStore)
{
    // version 479: texts and sub-items only
    Bytes v479;
    for (const char* text : {"Old", "", "", "", ""})
        Str(v479, text);
    Int(v479, 0);
    CMenuBarItem item;
    item.Events.Add(MakeEvent("onclick", 2));
    ASSERT_TRUE(Read(v479, item, 479, true));
    EXPECT_EQ(item.Text, "Old");
    ASSERT_EQ(item.Events.GetCount(), 1u);
    EXPECT_EQ(item.Events[0].m_EventName, "onclick");

    // version 579: events, no link relations
    Bytes v579 = v479;
    Int(v579, 0);
    CMenuBarItem item579;
    item579.Events.Add(MakeEvent("onclick", 2));
    ASSERT_TRUE(Read(v579, item579, 579, true));
    EXPECT_TRUE(item579.Events.IsEmpty());
    EXPECT_EQ(item579.RelFlags, 0);

    // version 979: link relations, no protection
    Bytes v979 = v579;
    Int(v979, 2);
    CMenuBarItem item979;
    ASSERT_TRUE(Read(v979, item979, 979, true));
    EXPECT_EQ(item979.RelFlags, 2);
    EXPECT_EQ(item979.Protection, 0);
    EXPECT_TRUE(item979.Roles.empty());

    // version 980: everything
    Bytes v980 = v979;
    Str(v980, "gold");
    Int(v980, 3);
    CMenuBarItem item980;
    ASSERT_TRUE(Read(v980, item980, 980, true));
    EXPECT_EQ(item980.Roles, "gold");
    EXPECT_EQ(item980.Protection, 3);
}

TEST(MenuBarItem, DamagedRecordFailsWithoutCrashing)
{
    Bytes items;
    for (const char* text : {"x", "", "", "", ""})
        Str(items, text);
    Int(items, 0x7fffffff); // far more sub-items than the stream holds
    Str(items, "y");
    CMenuBarItem item;
    EXPECT_FALSE(Read(items, item, wxSerialize::CurrentFileVersion, true));

    Bytes negative;
    for (const char* text : {"x", "", "", "", ""})
        Str(negative, text);
    Int(negative, -5);
    Int(negative, -1);
    CMenuBarItem item2;
    EXPECT_TRUE(Read(negative, item2, wxSerialize::CurrentFileVersion, false));
    EXPECT_TRUE(item2.SubItems.IsEmpty());
}

TEST(MenuBarItem, CopiesAreDeep)
{
    const CMenuBarItem tree = MakeTree();
    CMenuBarItem copy(tree);
    ExpectSameTree(copy, tree);
    copy.SubItems[1].SubItems[0].Text = "changed";
    copy.SubItems[1].SubItems[0].Events[0].m_EventName = "ondblclick";
    EXPECT_EQ(tree.SubItems[1].SubItems[0].Text, "b1");
    EXPECT_EQ(tree.SubItems[1].SubItems[0].Events[0].m_EventName, "onclick");

    CMenuBarItem assigned = MakeItem("other");
    assigned.SubItems.Add(MakeItem("goes away"));
    assigned = tree;
    ExpectSameTree(assigned, tree);

    CMenuBarItemArray list;
    list.Add(tree, 2);
    list[0].Text = "first";
    EXPECT_EQ(list[1].Text, "root");
    const CMenuBarItemArray listCopy(list);
    list[1].SubItems[0].Text = "changed";
    EXPECT_EQ(listCopy[1].SubItems[0].Text, "a");
}

TEST(MenuBarItem, AssignmentFromItsOwnTree)
{
    CMenuBarItem tree = MakeTree();
    CMenuBarItem& self = tree;
    tree = self;
    EXPECT_EQ(tree.SubItems.GetCount(), 2u);
    // the source is deleted along with the old sub-items
    tree = tree.SubItems[1];
    EXPECT_EQ(tree.Text, "b");
    ASSERT_EQ(tree.SubItems.GetCount(), 1u);
    EXPECT_EQ(tree.SubItems[0].Text, "b1");
}

TEST(MenuBarItem, deep_menu_tree_does_not_exhaust_the_stack)
{
    const int depth = 100000;
    CMenuBarItem root = MakeItem("0");
    CMenuBarItem* last = &root;
    for (int i = 1; i < depth; ++i)
    {
        last->SubItems.Add(new CMenuBarItem());
        last = &last->SubItems[0];
    }
    last->Text = "deepest";
    const CMenuBarItem copy(root);
    const Bytes bytes = Write(root, true);
    CMenuBarItem read;
    ASSERT_TRUE(Read(bytes, read, wxSerialize::CurrentFileVersion, true));
    const CMenuBarItem* walk = &read;
    int levels = 1;
    while (!walk->SubItems.IsEmpty())
    {
        walk = &walk->SubItems[0];
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(walk->Text, "deepest");
    CFileReferenceList files;
    CMenuBarItemArray list;
    list.Add(new CMenuBarItem(copy));
    AddMenuItemFiles(files, list);
    EXPECT_TRUE(files.empty());
}

TEST(MenuBarItem, ProtectionGuards)
{
    const struct
    {
        int protection;
        const char* roles;
        const char* opening;
        const char* closing;
    } cases[] = {
        {0, "admin", "", ""},
        {1, "", "<?php if (isset($_SESSION['username'])) { ?>\r\n", "<?php } ?>\r\n"},
        {1, "admin", "<?php if (isset($_SESSION['username'])) { ?>\r\n", "<?php } ?>\r\n"},
        {2, "x|y", "<?php if (!isset($_SESSION['username'])) { ?>\r\n", "<?php } ?>\r\n"},
        {3, "", "", ""},
        {3, "admin", "<?php if ($_SESSION['role'] == 'admin') { ?>\r\n", "<?php } ?>\r\n"},
        {3, " admin | gold ", "<?php if ($_SESSION['role'] == 'admin' || $_SESSION['role'] == 'gold') { ?>\r\n",
         "<?php } ?>\r\n"},
        {4, "admin", "", ""},
    };
    for (const auto& c : cases)
    {
        CMenuBarItem item;
        item.Protection = c.protection;
        item.Roles = c.roles;
        EXPECT_EQ(item.GetProtectionPhp(true), c.opening) << c.protection << " " << c.roles;
        EXPECT_EQ(item.GetProtectionPhp(false), c.closing) << c.protection << " " << c.roles;
    }
}

TEST(MenuBarItem, role_names_cannot_break_out_of_the_php_string)
{
    CMenuBarItem item;
    item.Protection = CMenuBarItem::ProtectionRoles;
    item.Roles = "O'Brien|a\\|) or phpinfo() or ('";
    EXPECT_EQ(item.GetProtectionPhp(true).utf8_string(),
              "<?php if ($_SESSION['role'] == 'OBrien' || $_SESSION['role'] == 'a\\\\' || "
              "$_SESSION['role'] == ') or phpinfo() or (') { ?>\r\n");

    wxPathList paths;
    paths.AddEnvList("PATH");
    const wxString php = paths.FindAbsoluteValidPath("php");
    if (php.empty())
        GTEST_SKIP() << "php-cli is not installed";

    // The guarded text appears only for the literal role names.
    ScratchFolder folder;
    const wxString script =
        folder.Write("guard.php", (wxString("<?php $_SESSION = ['role' => getenv('TEST_ROLE')]; ?>") +
                                   item.GetProtectionPhp(true) + "SHOWN" + item.GetProtectionPhp(false))
                                      .utf8_string());
    wxArrayString output;
    wxArrayString errors;
    EXPECT_EQ(wxExecute(php + " -l " + script, output, errors, wxEXEC_SYNC), 0) << errors.size();
    const struct
    {
        const char* role;
        bool shown;
    } runs[] = {{"OBrien", true}, {"a\\", true}, {") or phpinfo() or (", true}, {"a", false}, {"x", false}};
    for (const auto& run : runs)
    {
        output.clear();
        errors.clear();
        wxExecuteEnv env;
        wxGetEnvMap(&env.env);
        env.env["TEST_ROLE"] = wxString::FromUTF8(run.role);
        EXPECT_EQ(wxExecute(php + " " + script, output, errors, wxEXEC_SYNC, &env), 0) << run.role;
        EXPECT_EQ(output.size() == 1 && output[0] == "SHOWN", run.shown) << run.role;
    }
}

TEST(MenuBarItem, ItemFilesInTreeOrder)
{
    CMenuBarItemArray items;
    CMenuBarItem first = MakeItem("1");
    first.Image = "one.png";
    CMenuBarItem noImage = MakeItem("1.1");
    CMenuBarItem deep = MakeItem("1.1.1");
    deep.Image = "three.png";
    noImage.SubItems.Add(deep);
    first.SubItems.Add(noImage);
    CMenuBarItem second = MakeItem("1.2");
    second.Image = "two.png";
    first.SubItems.Add(second);
    items.Add(first);
    CMenuBarItem last = MakeItem("2");
    last.Image = "file:///home/me/four.png";
    items.Add(last);

    CFileReferenceList files;
    AddMenuItemFiles(files, items);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(*files[0], "one.png");
    EXPECT_EQ(*files[1], "three.png");
    EXPECT_EQ(*files[2], "two.png");
    EXPECT_EQ(*files[3], "file:///home/me/four.png");
    // the references point into the items
    *files[1] = "renamed.png";
    EXPECT_EQ(items[0].SubItems[0].SubItems[0].Image, "renamed.png");
}

TEST(MenuBarItem, MenuIconAnimationChoices)
{
    wxPGChoices choices;
    FillMenuIconAnimationChoices(choices);
    ASSERT_EQ(choices.GetCount(), 23u);
    EXPECT_EQ(choices.GetLabel(0), "(none)");
    EXPECT_EQ(choices.GetLabel(5), "90 degrees");
    EXPECT_EQ(choices.GetLabel(22), "sling");
    EXPECT_EQ(choices.GetValue(22), 22);
}
