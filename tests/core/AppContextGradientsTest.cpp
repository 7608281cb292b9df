#include "core/AppContext.h"

#include <gtest/gtest.h>

namespace
{
class AppContextGradientsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Add(CAppContext::Get().GetGradients(), "BlackWhite");
        Add(CAppContext::Get().GetGradients(), "Ocean");
        Add(CAppContext::Get().GetMeshGradients(), "Dreamy Nebula");
    }
    void TearDown() override
    {
        CAppContext::Get().GetGradients().clear();
        CAppContext::Get().GetMeshGradients().clear();
    }
    static void Add(std::vector<CGradientColor>& list, const wxString& name)
    {
        CGradientColor gradient;
        gradient.m_name = name;
        list.push_back(gradient);
    }
};
} // namespace

TEST_F(AppContextGradientsTest, FindsByNameWithoutRegardToCase)
{
    CGradientColor* found = CAppContext::Get().FindGradient("ocean");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_name, "Ocean");
}

TEST_F(AppContextGradientsTest, MeshNameFindsTheMeshGradientAndMarksIt)
{
    CGradientColor* found = CAppContext::Get().FindGradient("Dreamy Nebula [mesh]");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_name, "Dreamy Nebula");
    EXPECT_TRUE(found->m_mesh);
}

TEST_F(AppContextGradientsTest, MeshNameFallsBackToPlainThenFirst)
{
    CGradientColor* found = CAppContext::Get().FindGradient("OCEAN [mesh]");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_name, "Ocean");
    found = CAppContext::Get().FindGradient("Nowhere");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_name, "BlackWhite");
    CAppContext::Get().GetGradients().clear();
    EXPECT_EQ(CAppContext::Get().FindGradient("Dreamy Nebula"), nullptr); // plain list only
}

TEST(AppContextTest, PublishFolderIsEmptyUntilTheApplicationSaysMore)
{
    EXPECT_EQ(CAppContext::Get().GetPublishFolder("a/b.css", nullptr), "");
    CAppContext::Get().SetPublishFolderProvider([](const wxString&, const CTessaraObject*) { return "css"; });
    EXPECT_EQ(CAppContext::Get().GetPublishFolder("a/b.css", nullptr), "css");
    CAppContext::Get().SetPublishFolderProvider(nullptr);
}
