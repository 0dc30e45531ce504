#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// How a handler's C++ parameters and result travel on the bus: long as "i", BOOL as
// "b", a string as "s"; a string pointer is a string the caller hands in and gets back,
// after the result, among the reply's values.
namespace DBusArguments {

template <class T>
struct Arg;

template <>
struct Arg<int>
{
    using Value = int;
    static constexpr char code = 'i';
    static constexpr bool inOut = false;
    static Value read(const QVariant &v) { return v.toInt(); }
    static int pass(Value &v) { return v; }
};

template <>
struct Arg<bool>
{
    using Value = bool;
    static constexpr char code = 'b';
    static constexpr bool inOut = false;
    static Value read(const QVariant &v) { return v.toBool(); }
    static bool pass(Value &v) { return v; }
};

template <>
struct Arg<const QString &>
{
    using Value = QString;
    static constexpr char code = 's';
    static constexpr bool inOut = false;
    static Value read(const QVariant &v) { return v.toString(); }
    static const QString &pass(Value &v) { return v; }
};

template <>
struct Arg<QString *>
{
    using Value = QString;
    static constexpr char code = 's';
    static constexpr bool inOut = true;
    static Value read(const QVariant &v) { return v.toString(); }
    static QString *pass(Value &v) { return &v; }
};

template <class R>
constexpr char resultCode()
{
    if constexpr (std::is_same_v<R, int>)
        return 'i';
    else if constexpr (std::is_same_v<R, bool>)
        return 'b';
    else
        return 's';
}

template <class Object, class R, class... A, std::size_t... I>
QVariantList invoke(Object &object, R (Object::*fn)(A...), const QVariantList &in, std::index_sequence<I...>)
{
    std::tuple<typename Arg<A>::Value...> values{Arg<A>::read(in.value(int(I)))...};
    QVariantList out;
    if constexpr (std::is_void_v<R>)
        (object.*fn)(Arg<A>::pass(std::get<I>(values))...);
    else
        out << QVariant::fromValue((object.*fn)(Arg<A>::pass(std::get<I>(values))...));
    (
        [&] {
            if constexpr (Arg<A>::inOut)
                out << std::get<I>(values);
        }(),
        ...);
    return out;
}

template <class Object, class R, class... A>
constexpr auto Indexes(R (Object::*)(A...))
{
    return std::index_sequence_for<A...>{};
}

// The arguments the caller sends.
template <class Object, class R, class... A>
QString inSignature(R (Object::*)(A...))
{
    return QString::fromLatin1(std::string{Arg<A>::code...});
}

// The reply: the result, then the strings handed back.
template <class Object, class R, class... A>
QString outSignature(R (Object::*)(A...))
{
    std::string codes;
    if constexpr (!std::is_void_v<R>)
        codes += resultCode<R>();
    ((Arg<A>::inOut ? (void)(codes += 's') : (void)0), ...);
    return QString::fromLatin1(codes);
}

} // namespace DBusArguments
