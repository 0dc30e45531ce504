/*
 * Builds product records from the catalogue's XML, matching element and attribute names without
 * regard to case. GetProductInfo goes through the root's child elements, takes Id, Version and
 * Build from the attributes and has ReadProduct fill in the rest. A dependency element makes the
 * reader search the root again and call ReadProduct once more, so the calls nest as deep as the
 * dependencies do. The stack m_reading ends a circular chain. A number that cannot be read becomes
 * 0 and does not stop the reading.
 */
#include "restivo/core/CatalogueReader.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <climits>

namespace {

QString nameOf(pugi::xml_node node)
{
    return QString::fromUtf8(node.name());
}

bool sameName(const char *name, QLatin1String wanted)
{
    return QString::fromUtf8(name).compare(wanted, Qt::CaseInsensitive) == 0;
}

// All the text inside the element, as the DOM's text of a node gives it.
QString textOf(pugi::xml_node element)
{
    QByteArray text;
    struct Collector : pugi::xml_tree_walker
    {
        QByteArray *out;
        bool for_each(pugi::xml_node &node) override
        {
            // Comments are left out, but the walk goes into nested elements: "a", a child element
            // holding "b" and then "c" give "abc".
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
                out->append(node.value());
            return true;
        }
    } collector;
    collector.out = &text;
    element.traverse(collector);
    return QString::fromUtf8(text).trimmed();
}

// The decimal integer at the start of the text, as atoi reads it; 0 when there is none.
int leadingInt(const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over here.
    if (begin != end && *begin == '+')
        ++begin;
    long value = 0;
    const auto result = std::from_chars(begin, end, value);
    // Characters after the number are no error: "12b" gives 12. A number too large for long sets
    // ec, and one that fits long but not int fails the range test, so both give 0 and not a
    // wrapped value.
    if (result.ec != std::errc() || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

// The decimal number at the start of the text, whatever the user's locale; 0 when none.
float leadingFloat(const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char *begin = bytes.constData();
    if (bytes.startsWith('+'))
        ++begin;
    double value = 0;
    // from_chars takes only the dot as decimal point: "1.5 MB" gives 1.5, while "1,5" stops at the
    // comma and gives 1.
    const auto result = std::from_chars(begin, bytes.constData() + bytes.size(), value);
    return result.ec == std::errc() ? static_cast<float>(value) : 0.0f;
}

// The attribute named "registry" says "yes" (any case).
bool isRegistryFlag(pugi::xml_attribute attribute)
{
    return QString::fromUtf8(attribute.value()).compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

} // namespace

CatalogueReader::CatalogueReader(pugi::xml_node root) : m_root(root) {}

std::vector<CProductInfo> CatalogueReader::GetProductInfo()
{
    std::vector<CProductInfo> catalogue;
    for (pugi::xml_node product : m_root.children()) {
        if (product.type() != pugi::node_element)
            continue;
        CProductInfo info = ReferenceOf(product);
        const int id = info.GetId();
        // Tested before ReadProduct, so a duplicate's children are not read. Elements without a
        // readable Id share Id 0, and only the first of them is kept.
        if (std::any_of(catalogue.begin(), catalogue.end(), [id](const CProductInfo &c) { return c.GetId() == id; }))
            continue;
        ReadProduct(product, &info);
        catalogue.push_back(std::move(info));
    }
    return catalogue;
}

CProductInfo CatalogueReader::ReferenceOf(pugi::xml_node element)
{
    int id = 0;
    QString version, build;
    GetIdAndVersion(element, &id, &version, &build);
    return CProductInfo(id, version, build);
}

void CatalogueReader::ReadProduct(pugi::xml_node product, CProductInfo *info)
{
    // Nodes compare by identity, not by content. If A depends on B and B on A, the stack holds A
    // and B when A turns up again; that inner A stays a bare reference with Id, Version and Build.
    if (std::find(m_reading.begin(), m_reading.end(), product) != m_reading.end())
        return;
    m_reading.push_back(product);
    GetFileInfo(product, info);
    // Popped so that a product which two others depend on is read in full for both; only one
    // nested inside itself is skipped.
    m_reading.pop_back();
}

void CatalogueReader::GetIdAndVersion(pugi::xml_node element, int *id, QString *version, QString *build)
{
    for (pugi::xml_attribute attribute : element.attributes()) {
        const QString value = QString::fromUtf8(attribute.value());
        if (sameName(attribute.name(), QLatin1String("Id")))
            *id = leadingInt(value);
        else if (sameName(attribute.name(), QLatin1String("Version")))
            *version = value;
        else if (sameName(attribute.name(), QLatin1String("Build")))
            *build = value;
    }
}

void CatalogueReader::GetFileInfo(pugi::xml_node product, CProductInfo *info)
{
    QHash<QString, QString> texts;
    for (pugi::xml_node child : product.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString name = nameOf(child).toLower();
        const QString text = textOf(child);
        if (name.contains(QLatin1String("version")))
            GetFileLocalInfo(child, info);
        if (name == QLatin1String("dependency"))
            GetDependencyInfo(child, info);
        // When a name occurs twice, the later element's text replaces the earlier one.
        texts.insert(name, text);
    }
    static const std::pair<QLatin1String, void (CProductInfo::*)(const QString &)> shown[] = {
        {QLatin1String("name"), &CProductInfo::SetName},
        {QLatin1String("date"), &CProductInfo::SetDate},
        {QLatin1String("download"), &CProductInfo::SetDownload},
        {QLatin1String("notes"), &CProductInfo::SetNotes},
    };
    // A setter runs only for an element that is there: a missing one leaves the record's value
    // alone, an empty one sets an empty text.
    for (const auto &[name, set] : shown) {
        if (const auto it = texts.constFind(name); it != texts.cend())
            (info->*set)(*it);
    }
    if (const auto it = texts.constFind(QStringLiteral("size")); it != texts.cend())
        info->SetSize(leadingFloat(*it));
}

void CatalogueReader::GetFileLocalInfo(pugi::xml_node element, CProductInfo *info)
{
    struct LocalField
    {
        QLatin1String name;
        void (CProductInfo::*setText)(const QString &);
        void (CProductInfo::*setRegistry)(bool);
    };
    static const LocalField fields[] = {
        {QLatin1String("versionmodule"), &CProductInfo::SetVersionModule, &CProductInfo::SetVersionModuleRegistry},
        {QLatin1String("versionpath"), &CProductInfo::SetVersionPath, &CProductInfo::SetVersionPathRegistry},
        {QLatin1String("versionbuild"), &CProductInfo::SetVersionBuild, &CProductInfo::SetVersionBuildRegistry},
    };
    const QString name = nameOf(element).toLower();
    const auto field = std::find_if(std::begin(fields), std::end(fields),
                                    [&name](const LocalField &f) { return name == f.name; });
    // An element without any attribute says nothing of the installed copy.
    if (field == std::end(fields) || !element.first_attribute())
        return;
    (info->*field->setText)(textOf(element));
    // Without a registry attribute the flag keeps its value; with one, anything but "yes" sets it
    // to false.
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (sameName(attribute.name(), QLatin1String("registry")))
            (info->*field->setRegistry)(isRegistryFlag(attribute));
    }
}

void CatalogueReader::GetDependencyInfo(pugi::xml_node element, CProductInfo *info)
{
    std::vector<CProductInfo> dependencies;
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // The child's own name plays no part, only its attributes. A product the catalogue does
        // not list stays among the dependencies as this bare reference.
        CProductInfo dependency = ReferenceOf(child);
        GetProductSpecificInfo(&dependency);
        dependencies.push_back(std::move(dependency));
    }
    info->SetDependencies(std::move(dependencies));
}

void CatalogueReader::GetProductSpecificInfo(CProductInfo *info)
{
    for (pugi::xml_node product : m_root.children()) {
        if (product.type() != pugi::node_element)
            continue;
        // All three values must match, so a dependency naming a different Build finds nothing.
        // Versions are compared as text: "1.0" does not match "1.00".
        const CProductInfo named = ReferenceOf(product);
        if (named.GetId() == info->GetId() && named.GetVersion() == info->GetVersion()
            && named.GetBuild() == info->GetBuild())
            ReadProduct(product, info);
    }
}
