#pragma once

#include "Velmora/Export.h"

#include <boost/exception/all.hpp>
#include <boost/throw_exception.hpp>

#include <exception>
#include <string>

namespace Kelvor {

using TagDescription = boost::error_info<struct TagDescription_, std::string>;
using TagFilename = boost::error_info<struct TagFilename_, std::string>;
using TagCallStack = boost::error_info<struct TagCallStack_, std::string>;

// Base of every failure the system throws; details travel as attached tags.
class VELMORA_EXPORT Exception : public virtual std::exception, public virtual boost::exception {
public:
    char const* what() const noexcept override;
};

// The current call stack as text, one frame a line.
VELMORA_EXPORT std::string GetCallStack();

// The attached description, or an empty text when none is attached.
VELMORA_EXPORT std::string GetDescription(boost::exception const& e);
VELMORA_EXPORT std::string GetFilename(boost::exception const& e);
// The description, or "no error message" when it carries none.
VELMORA_EXPORT std::string DescriptionOrDefault(std::exception const& e);

template <class E>
E const& AddStack(E const& e)
{
    e << TagCallStack(GetCallStack());
    return e;
}

namespace Core {

class VELMORA_EXPORT CoreException : public Exception {};

// A method called on an object that cannot carry it out (a leaf property asked to hold children).
class VELMORA_EXPORT MethodIsNotApplicable : public CoreException {};

class VELMORA_EXPORT JsonException : public CoreException {
public:
    using TagParseError = boost::error_info<struct TagParseError_, std::string>;
};

} // namespace Core
} // namespace Kelvor

// Throws `Type` with a description and, optionally, the file concerned,
// attaching the call stack and the throw site.
#define VELMORA_THROW_2(Type, description)                                                                             \
    BOOST_THROW_EXCEPTION(::Kelvor::AddStack(Type() << ::Kelvor::TagDescription(description)))
#define VELMORA_THROW_3(Type, description, file)                                                                       \
    BOOST_THROW_EXCEPTION(                                                                                             \
        ::Kelvor::AddStack(Type() << ::Kelvor::TagDescription(description) << ::Kelvor::TagFilename(file)))
#define VELMORA_THROW_PICK(_1, _2, _3, NAME, ...) NAME
#define VELMORA_THROW(...) VELMORA_THROW_PICK(__VA_ARGS__, VELMORA_THROW_3, VELMORA_THROW_2, )(__VA_ARGS__)
