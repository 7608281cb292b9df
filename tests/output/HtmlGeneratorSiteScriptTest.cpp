// The site script and the page's lightbox function: the shipped script is
// valid and behaves as pages expect when run in node with stand-ins for the
// browser; every lightbox body is valid script.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

class HtmlGeneratorSiteScript : public ::testing::Test
{
protected:
    HtmlGeneratorSiteScript() : m_oldUserData(CAppContext::Get().GetUserDataFolder())
    {
        CAppContext::Get().SetUserDataFolder(scratch.MakeFolder(wxS("user")));
    }
    ~HtmlGeneratorSiteScript() override { CAppContext::Get().SetUserDataFolder(m_oldUserData); }

    long Node(const wxString& script, std::string& printed, const wxString& option = wxString())
    {
        const wxString path = scratch.Write(wxS("check.js"), script.utf8_string());
        if (option.empty())
            return RunTool({wxS("node"), path}, printed);
        return RunTool({wxS("node"), option, path}, printed);
    }

    ScratchFolder scratch;
    CHtmlGenerator generator;

private:
    wxString m_oldUserData;
};

TEST_F(HtmlGeneratorSiteScript, SiteScriptStartsWithACommentLineAndParses)
{
    const wxString script = generator.GetSiteScript();
    ASSERT_FALSE(script.empty()) << (generator.m_errors.empty() ? wxString() : generator.m_errors[0]);
    EXPECT_TRUE(script.StartsWith(wxS("/*")));
    EXPECT_TRUE(script.BeforeFirst('\n').Trim().EndsWith(wxS("*/")));
    std::string printed;
    EXPECT_EQ(Node(script, printed, wxS("--check")), 0) << printed;
}

TEST_F(HtmlGeneratorSiteScript, SiteScriptFunctionsBehaveAsPagesExpect)
{
    const wxString siteScript = generator.GetSiteScript();
    ASSERT_FALSE(siteScript.empty());
    wxString harness;
    harness << wxS("const assert = require('assert');\n"
                   "const vm = require('vm');\n"
                   "const elements = {};\n"
                   "const animations = [];\n"
                   "function element(id) { return elements[id] || (elements[id] = { id: id, style: {}, value: 'kept', "
                   "checked: false, selectedIndex: 0 }); }\n"
                   "const stored = { answer: 'yes' };\n"
                   "function jq(selector) { return { stop: function() { return this; }, animate: function(p) { "
                   "animations.push([selector, Object.assign({}, p)]); return this; } }; }\n"
                   "const context = {\n"
                   "  screen: { width: 1000, height: 800 },\n"
                   "  document: { getElementById: function(id) { return id === 'missing' ? null : element(id); } },\n"
                   "  localStorage: { getItem: function(k) { return k in stored ? stored[k] : null; }, setItem: "
                   "function(k, v) { stored[k] = String(v); } },\n"
                   "  $: jq\n"
                   "};\n"
                   "context.window = { open: function(url, name, features) { context.opened = [url, name, features]; "
                   "}, localStorage: context.localStorage };\n"
                   "vm.createContext(context);\n"
                   "vm.runInContext(require('fs').readFileSync(process.argv[2], 'utf8'), context);\n"
                   "context.popupwnd('a.html', 0, 1, 0, 1, 1, 0, -1, -1, 300, 200);\n"
                   "assert.deepStrictEqual(context.opened, ['a.html', '', "
                   "'toolbar=0,menubar=1,location=0,scrollbars=1,resizable=1,status=0,left=350,top=300,width=300,"
                   "height=200']);\n"
                   "context.popupwnd('b.html', 0, 0, 0, 0, 0, 0, 10, 20, 300, 200);\n"
                   "assert.ok(context.opened[2].includes('left=10,top=20,'));\n"
                   "context.ShowObject('ts_box', false);\n"
                   "assert.strictEqual(element('ts_box').style.visibility, 'hidden');\n"
                   "context.ShowObject('missing', true);\n"
                   "context.MoveObject('ts_box', 12, 34);\n"
                   "assert.strictEqual(element('ts_box').style.left, '12px');\n"
                   "assert.strictEqual(element('ts_box').style.top, '34px');\n"
                   "context.LoadValue('nothing', 'local', 0);\n"
                   "assert.strictEqual(element('nothing').value, 'kept');\n"
                   "context.LoadValue('answer', 'local', 0);\n"
                   "assert.strictEqual(element('answer').value, 'yes');\n"
                   "element('flag').checked = true;\n"
                   "context.StoreValue('flag', 'local', 1);\n"
                   "context.LoadValue('flag', 'local', 1);\n"
                   "assert.strictEqual(stored.flag, 'true');\n"
                   "context.Animate('ts_img', '10', '', '50', '', '40', 500, '90');\n"
                   "assert.deepStrictEqual(animations, [['#img', { left: '10', width: '50', opacity: 0.4 }], "
                   "['#ts_img', { left: '10', width: '50', opacity: 0.4, rotate: '90' }]]);\n"
                   "console.log('behaves');\n");
    const wxString scriptPath = scratch.Write(wxS("cvl13.min.js"), siteScript.utf8_string());
    const wxString path = scratch.Write(wxS("harness.js"), harness.utf8_string());
    std::string printed;
    EXPECT_EQ(RunTool({wxS("node"), path, scriptPath}, printed), 0) << printed;
    EXPECT_NE(printed.find("behaves"), std::string::npos) << printed;
}

TEST_F(HtmlGeneratorSiteScript, CookieScriptStoresAndFindsCookies)
{
    const wxString path = CHtmlGenerator::GetBuiltInAssetPath(wxS("ts.cookie.min.js"));
    ASSERT_TRUE(wxFileExists(path)) << path;
    const wxString harness =
        wxS("const assert = require('assert');\n"
            "const vm = require('vm');\n"
            "const context = { document: { cookie: '' }, Date: Date, encodeURIComponent: encodeURIComponent };\n"
            "vm.createContext(context);\n"
            "vm.runInContext(require('fs').readFileSync(process.argv[2], 'utf8'), context);\n"
            "context.setCookie('darktheme', 'on', 7);\n"
            "const parts = context.document.cookie.split('; ');\n"
            "assert.strictEqual(parts[0], 'darktheme=on');\n"
            "assert.strictEqual(parts[2], 'path=/');\n"
            "const days = (Date.parse(parts[1].substring(8)) - Date.now()) / 86400000;\n"
            "assert.ok(days > 6.9 && days <= 7, String(days));\n"
            "context.document.cookie = 'a=1; darktheme=on';\n"
            "assert.strictEqual(context.hasCookie('darktheme'), true);\n"
            "context.document.cookie = 'darktheme=; xdarktheme=1';\n"
            "assert.strictEqual(context.hasCookie('darktheme'), false);\n"
            "context.document.cookie = '';\n"
            "assert.strictEqual(context.hasCookie('darktheme'), false);\n"
            "console.log('cookies');\n");
    const wxString harnessPath = scratch.Write(wxS("cookie.js"), harness.utf8_string());
    std::string printed;
    EXPECT_EQ(RunTool({wxS("node"), harnessPath, path}, printed), 0) << printed;
    EXPECT_NE(printed.find("cookies"), std::string::npos) << printed;
}

TEST_F(HtmlGeneratorSiteScript, LightboxKindIsMatchedInLowerCase)
{
    generator.m_lightboxKind = wxS("ColorBox");
    const wxString body = generator.GetLightboxFunctionBody();
    EXPECT_EQ(generator.m_lightboxKind, wxS("colorbox"));
    EXPECT_TRUE(body.StartsWith(wxS("   options.href = url;\r\n")));
    EXPECT_NE(body.Find(wxS("$.colorbox(options);")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorSiteScript, UnknownKindGetsTheFancyboxBody)
{
    for (const wxString kind : {wxS("fancybox"), wxS("nosuchbox")})
    {
        generator.m_lightboxKind = kind;
        EXPECT_EQ(generator.GetLightboxFunctionBody(),
                  wxS("   options.padding = 0;\r\n   options.autoScale = true;\r\n   options.href = url;\r\n"
                      "   options.type = 'iframe';\r\n   $.fancybox(options);\r\n"))
            << kind;
    }
}

TEST_F(HtmlGeneratorSiteScript, EveryLightboxFunctionIsValidScript)
{
    for (const wxString kind :
         {wxS("magnificpopup"), wxS("prettyphoto"), wxS("colorbox"), wxS("tosrus"), wxS("venobox"), wxS("swipebox"),
          wxS("lightcase"), wxS("spotlight"), wxS("glightbox"), wxS("lightgallery"), wxS("fancybox")})
    {
        generator.m_lightboxKind = kind;
        const wxString function =
            wxS("function displaylightbox(url, options)\r\n{\r\n") + generator.GetLightboxFunctionBody() + wxS("}\r\n");
        std::string printed;
        EXPECT_EQ(Node(function, printed, wxS("--check")), 0) << kind << ": " << printed;
    }
}

TEST_F(HtmlGeneratorSiteScript, LightGalleryGetsALicenceKeyEvenWithoutSetting)
{
    generator.m_lightboxKind = wxS("lightgallery");
    const wxString body = generator.GetLightboxFunctionBody();
    EXPECT_EQ(body.Find(wxS("licenseKey: ''")), wxNOT_FOUND);
    EXPECT_NE(body.Find(wxS("      licenseKey: '")), wxNOT_FOUND);
}

} // namespace
