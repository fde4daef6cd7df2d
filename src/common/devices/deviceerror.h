#pragma once

#include <QString>
#include <stdexcept>

namespace tillora::devices {

// The one error of the printing layer. The printouts build their messages from the
// description and the number ("The Error < Printer error  482 > has occured") and tell
// the failures apart by number.
class DeviceError : public std::runtime_error {
  public:
    static constexpr int kPrinterError = 482;         // the printer cannot be printed to
    static constexpr int kSettingNotSupported = 483;  // a font, size or copy count refused
    static constexpr int kDeviceUnavailable = 68;     // a port that cannot be opened
    static constexpr int kDeviceIoError = 57;         // a port that takes not all the bytes

    DeviceError(int number, const QString& description);

    static DeviceError printerError();
    static DeviceError settingNotSupported();
    static DeviceError portUnavailable();
    static DeviceError portIoError();

    int number() const { return number_; }
    QString description() const { return description_; }
    bool isPortError() const { return number_ == kDeviceUnavailable || number_ == kDeviceIoError; }

  private:
    int number_;
    QString description_;
};

}  // namespace tillora::devices
