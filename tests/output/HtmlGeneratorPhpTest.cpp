// The PHP prologue of a page and the shared form functions, checked as text
// and run for real with php-cli: hostile posted data, a refused SQL
// identifier, the one-shot captcha.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

class HtmlGeneratorPhp : public ::testing::Test
{
protected:
    HtmlGeneratorPhp() : m_oldResources(CAppContext::Get().GetResourcesFolder())
    {
        CAppContext::Get().SetResourcesFolder(CORVELA_RESOURCES_DIR);
    }
    ~HtmlGeneratorPhp() override { CAppContext::Get().SetResourcesFolder(m_oldResources); }

    // The prologue of a page with the given object PHP.
    wxString Prologue(const wxString& phpHeader)
    {
        generator.m_phpHeader = phpHeader;
        wxString page;
        generator.AppendPhpPrologue(page);
        return page;
    }

    static size_t Count(const wxString& text, const wxString& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
            ++count;
        return count;
    }

    // Runs a PHP script with php-cli; its exit code, with what it printed.
    long RunPhp(const wxString& script, std::string& printed)
    {
        const wxString path = scratch.Write(wxS("run.php"), script.utf8_string());
        scratch.MakeFolder(wxS("sessions"));
        return RunTool({wxS("php"), wxS("-d"), wxS("session.save_path=") + scratch.File(wxS("sessions")), wxS("-d"),
                        wxS("display_errors=stderr"), path},
                       printed);
    }

    // A prologue with every shared function, written as a PHP file that a
    // harness can include.
    wxString WriteFunctionsFile()
    {
        const wxString page =
            Prologue(wxS("<?php\r\n$VALIDATE_EMAIL$$REPLACE_VARIABLES$$ADDCOLUMN_IFNOTEXISTS$?>\r\n"));
        return scratch.Write(wxS("functions.php"), page.utf8_string());
    }

    ScratchFolder scratch;
    CHtmlGenerator generator;

private:
    wxString m_oldResources;
};

TEST_F(HtmlGeneratorPhp, EmptyPageGetsNoPrologue)
{
    EXPECT_EQ(Prologue(wxString()), wxString());
}

TEST_F(HtmlGeneratorPhp, SharedFunctionIsDefinedOnceAtItsFirstPlace)
{
    const wxString page =
        Prologue(wxS("<?php\r\n$VALIDATE_EMAIL$// form one\r\n?>\r\n<?php\r\n$VALIDATE_EMAIL$// form two\r\n?>\r\n"));
    EXPECT_EQ(Count(page, wxS("function validateEmail(")), 1u);
    EXPECT_EQ(Count(page, wxS("$VALIDATE_EMAIL$")), 0u);
    EXPECT_LT(page.find(wxS("function validateEmail(")), page.find(wxS("// form one")));
    // The two blocks of the objects became one.
    EXPECT_EQ(Count(page, wxS("<?php")), 1u);
    EXPECT_EQ(Count(page, wxS("?>")), 1u);
}

TEST_F(HtmlGeneratorPhp, AdjacentBlocksOfStartOfPageCodeAreJoined)
{
    generator.m_customCode[CHtmlGenerator::CodeStartOfPage] = wxS("<?php\r\n$a = 1;\r\n?><?php\r\n$b = 2;\r\n?>\r\n");
    EXPECT_EQ(Prologue(wxString()), wxS("<?php\r\n$a = 1;\r\n$b = 2;\r\n?>\r\n"));
}

TEST_F(HtmlGeneratorPhp, SessionPlaceholderStartsTheSessionOnce)
{
    const wxString page = Prologue(wxS("<?php\r\n$PHPSESSION$?>\r\n<?php\r\n$PHPSESSION$?>\r\n"));
    EXPECT_EQ(Count(page, wxS("session_start();")), 1u);
    EXPECT_EQ(Count(page, wxS("$PHPSESSION$")), 0u);
}

TEST_F(HtmlGeneratorPhp, ProtectedContentStartsTheSessionBeforeTheCaptcha)
{
    generator.m_captchaCheck = true;
    generator.m_usesProtectedContent = true;
    const wxString page = Prologue(wxString());
    EXPECT_TRUE(page.StartsWith(wxS("<?php\r\nsession_start();\r\n?>\r\n<?php\r\nif (session_id() == \"\")")));
}

TEST_F(HtmlGeneratorPhp, EveryGeneratedPrologueIsValidPhp)
{
    generator.m_captchaCheck = true;
    generator.m_captchaErrorPage = wxS("errors/it's-wrong.html");
    generator.m_usesProtectedContent = true;
    generator.m_customCode[CHtmlGenerator::CodeStartOfPage] = wxS("<?php\r\n$x = 1;\r\n?>\r\n");
    const wxString page = Prologue(
        wxS("<?php\r\n$PHPMAILER$$VALIDATE_EMAIL$$REPLACE_VARIABLES$$ADDCOLUMN_IFNOTEXISTS$$PHPSESSION$?>\r\n"));
    ASSERT_NE(page.find(wxS("use PHPMailer\\PHPMailer\\PHPMailer;")), wxString::npos);
    const wxString path = scratch.Write(wxS("page.php"), (page + wxS("<!doctype html>\r\n")).utf8_string());
    std::string printed;
    EXPECT_EQ(RunTool({wxS("php"), wxS("-l"), path}, printed), 0) << printed;
}

TEST_F(HtmlGeneratorPhp, ShippedPhpFilesAreValid)
{
    for (const char* name :
         {"phpmailer-load.php", "validate-email.php", "replace-variables.php", "add-column.php", "stripe-checkout.php"})
    {
        std::string printed;
        EXPECT_EQ(RunTool({wxS("php"), wxS("-l"), wxString(CORVELA_RESOURCES_DIR "/php/") + name}, printed), 0)
            << name << ": " << printed;
    }
}

TEST_F(HtmlGeneratorPhp, replace_variables_takes_only_declared_fields_escaped_and_the_servers_address)
{
    const wxString functions = WriteFunctionsFile();
    const wxString script = wxS("<?php\n"
                                "require '") +
                            functions +
                            wxS("';\n"
                                "$_SERVER['REMOTE_ADDR'] = '203.0.113.7';\n"
                                "$_POST = array('name' => '<b onclick=\"x\">Eve</b> $ipaddress', 'name2' => 'Second',\n"
                                "   'ipaddress' => '10.6.6.6', 'secret' => 'leaked', 'pick' => array('a<', 'b'));\n"
                                "$form_fields = array('name', 'name2', 'pick', 'ipaddress');\n"
                                "echo replaceVariables('[$name][$name2][$pick][$ipaddress][$secret]');\n"
                                "echo \"\\n\";\n"
                                "echo replaceVariables('[$name]', array('name'), false);\n");
    std::string printed;
    ASSERT_EQ(RunPhp(script, printed), 0) << printed;
    EXPECT_EQ(printed,
              "[&lt;b onclick=&quot;x&quot;&gt;Eve&lt;/b&gt; $ipaddress][Second][a&lt;,b][203.0.113.7][$secret]\n"
              "[<b onclick=\"x\">Eve</b> $ipaddress]\n");
}

TEST_F(HtmlGeneratorPhp, add_column_refuses_an_unsafe_identifier_before_asking_the_database)
{
    const wxString functions = WriteFunctionsFile();
    // The machine's PHP has no MySQL driver: stand-ins record what the
    // function asks of the connection.
    const wxString script =
        wxS("<?php\n"
            "$calls = array();\n"
            "function mysqli_prepare($db, $sql) { global $calls; $calls[] = 'prepare:' . $sql; return 'stmt'; }\n"
            "function mysqli_stmt_bind_param($s, $types, &...$values) { global $calls; $calls[] = 'bind:' . "
            "implode(',', $values); return true; }\n"
            "function mysqli_stmt_execute($s) { return true; }\n"
            "class Bound { public static $count; }\n"
            "function mysqli_stmt_bind_result($s, &$count) { Bound::$count = &$count; return true; }\n"
            "function mysqli_stmt_fetch($s) { Bound::$count = 0; return true; }\n"
            "function mysqli_stmt_close($s) { return true; }\n"
            "function mysqli_query($db, $sql) { global $calls; $calls[] = 'query:' . $sql; return true; }\n"
            "require '") +
        functions +
        wxS("';\n"
            "var_export(addColumnIfNotExists('db', 'orders; DROP TABLE users', 'IP', 'VARCHAR(50)')); echo \"\\n\";\n"
            "var_export(addColumnIfNotExists('db', 'orders', 'IP`x', 'VARCHAR(50)')); echo \"\\n\";\n"
            "var_export(addColumnIfNotExists('db', 'orders', 'IP', 'VARCHAR(50); DROP TABLE users')); echo \"\\n\";\n"
            "echo count($calls), \"\\n\";\n"
            "var_export(addColumnIfNotExists('db', 'orders', 'IP', 'VARCHAR(50)')); echo \"\\n\";\n"
            "echo implode(\"\\n\", $calls), \"\\n\";\n");
    std::string printed;
    ASSERT_EQ(RunPhp(script, printed), 0) << printed;
    EXPECT_EQ(printed, "false\nfalse\nfalse\n0\ntrue\n"
                       "prepare:SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "TABLE_NAME = ? AND COLUMN_NAME = ?\n"
                       "bind:orders,IP\n"
                       "query:ALTER TABLE `orders` ADD `IP` VARCHAR(50)\n");
}

TEST_F(HtmlGeneratorPhp, captcha_answer_is_cleared_after_every_attempt)
{
    generator.m_captchaCheck = true;
    const wxString prologue = scratch.Write(wxS("prologue.php"), Prologue(wxString()).utf8_string());
    const auto attempt = [&](const wxString& code, std::string& printed)
    {
        const wxString script = wxS("<?php\n"
                                    "session_start();\n"
                                    "$_SESSION['random_txt'] = md5('k7q2');\n"
                                    "$_SERVER['REQUEST_METHOD'] = 'POST';\n"
                                    "$_POST['captcha_code'] = '") +
                                code +
                                wxS("';\n"
                                    "register_shutdown_function(function() { echo '|stored:', "
                                    "isset($_SESSION['random_txt']) ? 'yes' : 'no', '|posted:', "
                                    "isset($_POST['captcha_code']) ? 'yes' : 'no'; });\n"
                                    "require '") +
                                prologue +
                                wxS("';\n"
                                    "echo 'page';\n");
        return RunPhp(script, printed);
    };
    std::string wrong;
    attempt(wxS("guess"), wrong);
    EXPECT_EQ(wrong, "<strong>The entered code was wrong.</strong><br><a href=\"javascript:history.back()\">Go "
                     "Back</a>|stored:no|posted:yes\n");
    std::string right;
    attempt(wxS("k7q2"), right);
    EXPECT_EQ(right, "page|stored:no|posted:no\n");
}

TEST(HtmlGeneratorPhpTags, ConvertToXhtmlRestoresPhpTags)
{
    const wxString xhtml = CHtmlGenerator::ConvertToXhtml(wxS("<?php echo 1; ?>\r\n<p>a<br>b</p>"));
    EXPECT_EQ(xhtml.Find(wxS("<php>")), wxNOT_FOUND);
    EXPECT_EQ(xhtml.Find(wxS("</php>")), wxNOT_FOUND);
    EXPECT_NE(xhtml.Find(wxS("<?php")), wxNOT_FOUND);
    EXPECT_NE(xhtml.Find(wxS("<br/>")), wxNOT_FOUND) << xhtml;
}

TEST(HtmlGeneratorPhpTags, RemovePhpCodeJoinsTheTextAroundEachBlock)
{
    EXPECT_EQ(CHtmlGenerator::RemovePhpCode(wxS("a<?php echo 1; ?>b")), wxS("ab"));
    EXPECT_EQ(CHtmlGenerator::RemovePhpCode(wxS("<?php x ?>a<?php y ?>b<?php z")), wxS("ab"));
}

} // namespace
