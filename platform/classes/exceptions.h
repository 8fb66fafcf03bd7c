// The class library's exceptions. Every error of the platform layer is one of
// these; operations never report failure through a return code.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  // The pointer leads into message_, so it is valid only while the exception object lives.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A class made here adds no state and inherits the base's constructors, so it too is built from a
// message. The closing semicolon comes from the place of use.
#define ZELKOVA_EXCEPTION(Name, Base) \
  class Name : public Base {          \
   public:                            \
    using Base::Base;                 \
  }

ZELKOVA_EXCEPTION(EAbort, Exception);
ZELKOVA_EXCEPTION(EConvertError, Exception);
ZELKOVA_EXCEPTION(EInvalidCast, Exception);
ZELKOVA_EXCEPTION(EInvalidOperation, Exception);
ZELKOVA_EXCEPTION(EInvalidArgument, Exception);
ZELKOVA_EXCEPTION(EListError, Exception);
ZELKOVA_EXCEPTION(EComponentError, Exception);
ZELKOVA_EXCEPTION(EOutOfResources, Exception);
ZELKOVA_EXCEPTION(EPrinter, Exception);
// A handler for EStreamError also catches the file and filer errors derived from it below, so a
// catch clause for EReadError, say, must come before it.
ZELKOVA_EXCEPTION(EStreamError, Exception);
ZELKOVA_EXCEPTION(EFCreateError, EStreamError);
ZELKOVA_EXCEPTION(EFOpenError, EStreamError);
ZELKOVA_EXCEPTION(EFilerError, EStreamError);
ZELKOVA_EXCEPTION(EReadError, EFilerError);
ZELKOVA_EXCEPTION(EWriteError, EFilerError);
ZELKOVA_EXCEPTION(EClassNotFound, EFilerError);
ZELKOVA_EXCEPTION(EParserError, EConvertError);

#undef ZELKOVA_EXCEPTION
