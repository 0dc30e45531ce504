/*
 * Feeds small catalogue texts to CatalogueReader and checks the product records it returns. The
 * tests cover how attributes and child elements fill a record, where the installed version is to
 * be looked up, and how references between products become nested records. Cyclic references must
 * end, and a copied record must not share its nested ones.
 */
#include "restivo/core/CatalogueReader.h"

#include <gtest/gtest.h>

namespace {

// The parsed document is destroyed on return, so the records must not refer to its nodes. EXPECT
// is used because ASSERT needs a function that returns void.
std::vector<CProductInfo> read(const char *xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml));
    return CatalogueReader(document.document_element()).GetProductInfo();
}

} // namespace

TEST(CatalogueReader, ProductsTheirTextsAndTheFirstOfEachId)
{
    // Attribute and element names are matched without regard to case, and the product element may
    // have any name, as kelvo shows. The version comes from the attribute, so the version element
    // leaves it at 5.4.21.
    const auto catalogue = read(R"(<?xml version="1.0"?>
<catalogue>
  <!-- the program -->
  <product id="89" VERSION="5.4.21" Build="17" ignored="x">
    <Name>Dovizero</Name>
    <date>2026-11-02</date>
    <size>12.5</size>
    <notes>Line one<b>bold</b> line two</notes>
    <download>dovizero/setup.exe</download>
    <version>ignored</version>
    <name>Dovizero 5</name>
  </product>
  <product Id="89" Version="9.9"><name>Second of its Id</name></product>
  <kelvo Id="12abc" Version="1.0"><size>big</size></kelvo>
</catalogue>)");
    // Three elements give two records, as the second one with Id 89 is dropped.
    ASSERT_EQ(catalogue.size(), 2u);
    const CProductInfo &dovizero = catalogue[0];
    EXPECT_EQ(dovizero.GetId(), 89);
    EXPECT_EQ(dovizero.GetVersion(), "5.4.21");
    EXPECT_EQ(dovizero.GetBuild(), "17");
    EXPECT_EQ(dovizero.GetName(), "Dovizero 5"); // the later element of a name wins
    EXPECT_EQ(dovizero.GetDate(), "2026-11-02");
    EXPECT_FLOAT_EQ(dovizero.GetSize(), 12.5f);
    // The text inside the nested element is joined in with its tags removed.
    EXPECT_EQ(dovizero.GetNotes(), "Line onebold line two");
    EXPECT_EQ(dovizero.GetDownload(), "dovizero/setup.exe");
    EXPECT_TRUE(dovizero.IsUpdate());

    // A number is read as far as its digits go, so 12abc gives 12; a size without any digits gives
    // 0.
    EXPECT_EQ(catalogue[1].GetId(), 12);
    EXPECT_EQ(catalogue[1].GetSize(), 0.0f);
    EXPECT_EQ(catalogue[1].GetBuild(), "");
}

TEST(CatalogueReader, WhereTheInstalledCopyIsFound)
{
    // The registry attribute tells whether the text is a registry path or a plain one.
    const auto catalogue = read(R"(<catalogue>
  <p Id="1" Version="1.0" Build="">
    <VersionModule Registry="Yes">HKEY_LOCAL_MACHINE\SOFTWARE\Talvorin\Kelvo\Version</VersionModule>
    <versionpath registry="no">/opt/talvorin</versionpath>
    <VERSIONBUILD>HKEY_LOCAL_MACHINE\SOFTWARE\Talvorin\Kelvo\Build</VERSIONBUILD>
  </p>
  <p Id="2" Version="1.0"><versionbuild registry="yes" other="1">HKEY_USERS\Build</versionbuild></p>
</catalogue>)");
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].GetVersionModule(), "HKEY_LOCAL_MACHINE\\SOFTWARE\\Talvorin\\Kelvo\\Version");
    EXPECT_TRUE(catalogue[0].IsVersionModuleRegistry());
    EXPECT_EQ(catalogue[0].GetVersionPath(), "/opt/talvorin");
    EXPECT_FALSE(catalogue[0].IsVersionPathRegistry());
    // Without any attribute the element changes nothing.
    EXPECT_EQ(catalogue[0].GetVersionBuild(), "");
    // Here the element carries attributes, so its text is taken, and the additional one does no
    // harm.
    EXPECT_EQ(catalogue[1].GetVersionBuild(), "HKEY_USERS\\Build");
    EXPECT_TRUE(catalogue[1].IsVersionBuildRegistry());
}

TEST(CatalogueReader, DependenciesAreLookedUpNestedAndCyclesEnd)
{
    // The references form a ring, 1 to 2 to 3 and back to 1, and product 1 also names an Id 404
    // that the catalogue lacks.
    const auto catalogue = read(R"(<catalogue>
  <p Id="1" Version="1.0" Build="a">
    <name>Suite</name>
    <dependency>
      <d Id="2" Version="2.0" Build="b"/>
      <d Id="404" Version="1.0" Build=""/>
    </dependency>
  </p>
  <p Id="2" Version="2.0" Build="b">
    <name>Runtime</name><size>3</size>
    <dependency><d Id="3" Version="3.0" Build="c"/></dependency>
  </p>
  <p Id="3" Version="3.0" Build="c">
    <name>Drivers</name>
    <dependency><d Id="1" Version="1.0" Build="a"/></dependency>
  </p>
</catalogue>)");
    ASSERT_EQ(catalogue.size(), 3u);
    const CProductInfo &suite = catalogue[0];
    ASSERT_EQ(suite.GetDependencyCount(), 2);
    // The reference holds only id, version and build; the name and size must come from product 2's
    // own entry.
    const CProductInfo *runtime = suite.GetDependency(0);
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->GetName(), "Runtime");
    EXPECT_FLOAT_EQ(runtime->GetSize(), 3.0f);
    // One that names no product keeps only what the reference says.
    EXPECT_EQ(suite.GetDependency(1)->GetId(), 404);
    EXPECT_EQ(suite.GetDependency(1)->GetName(), "");

    // Suite -> Runtime -> Drivers -> Suite: the last step is not read again.
    const CProductInfo *drivers = runtime->GetDependency(0);
    ASSERT_NE(drivers, nullptr);
    EXPECT_EQ(drivers->GetName(), "Drivers");
    ASSERT_EQ(drivers->GetDependencyCount(), 1);
    EXPECT_EQ(drivers->GetDependency(0)->GetId(), 1);
    // The repeated product keeps its id but gets no dependencies, which makes the nesting finite.
    EXPECT_EQ(drivers->GetDependency(0)->GetDependencyCount(), 0);

    // A product that depends on itself.
    const auto self = read(R"(<c><p Id="5" Version="1"><dependency><d Id="5" Version="1"/></dependency></p></c>)");
    ASSERT_EQ(self[0].GetDependencyCount(), 1);
    EXPECT_EQ(self[0].GetDependency(0)->GetDependencyCount(), 0);

    // Copies own their dependency records.
    CProductInfo copy = suite;
    // If copies shared the nested records, this change would show up in the original as well.
    copy.GetDependency(0)->SetUpdate(false);
    EXPECT_TRUE(suite.GetDependency(0)->IsUpdate());
}
