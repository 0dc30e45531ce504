#pragma once

#include "restivo/ProductInfo.h"

#include <pugixml.hpp>

#include <vector>

// Turns the live-update catalogue into product records. The root's child elements are
// the products, the first of each Id wins; a product's child elements give its texts,
// where its installed copy is found and which products it depends on, which are looked
// up in the catalogue again, their own dependencies too. The reader trusts the
// catalogue's content but not its shape: a dependency that leads back to a product
// being read is not read again.
class CatalogueReader
{
public:
    explicit CatalogueReader(pugi::xml_node root);

    std::vector<CProductInfo> GetProductInfo();

private:
    static void GetIdAndVersion(pugi::xml_node element, int *id, QString *version, QString *build);
    // A record holding only the Id, Version and Build the element names.
    static CProductInfo ReferenceOf(pugi::xml_node element);
    // Reads the product element's children into `info`, unless that element is being
    // read already further out.
    void ReadProduct(pugi::xml_node product, CProductInfo *info);
    void GetFileInfo(pugi::xml_node product, CProductInfo *info);
    static void GetFileLocalInfo(pugi::xml_node element, CProductInfo *info);
    void GetDependencyInfo(pugi::xml_node element, CProductInfo *info);
    void GetProductSpecificInfo(CProductInfo *info);

    pugi::xml_node m_root;
    // The product elements whose children are being read, outermost first.
    std::vector<pugi::xml_node> m_reading;
};
