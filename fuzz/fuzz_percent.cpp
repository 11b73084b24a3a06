// formatPercent: any count of ten-thousandths, or one made from a success
// ratio, is written as an optional "-", the whole percent without leading
// zeros (nothing for 0), a point, two digits and "%"; and the text without
// its "%" reads back, exactly and through the program's own toInt64, as the
// count in hundredths of a percent.

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>

#include "fuzz/reference.h"
#include "platform/textservices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    text::Currency c;
    if (in.ConsumeBool()) {
        const auto dice = in.ConsumeIntegralInRange<qint64>(1, std::numeric_limits<qint64>::max());
        const auto successes = in.ConsumeIntegralInRange<qint64>(0, dice);
        c = text::Currency::fromDouble(double(successes) / double(dice));
    } else {
        c.tenThousandths = in.ConsumeIntegral<qint64>();
    }
    const QString shown = QString::number(c.tenThousandths);
    const QString percent = text::formatPercent(c);

    static const QRegularExpression shape(QStringLiteral("\\A-?([1-9][0-9]*)?\\.[0-9]{2}%\\z"));
    reference::require(shape.match(percent).hasMatch(), "formatPercent's shape", shown);
    reference::require(percent.startsWith(u'-') == (c.tenThousandths < 0), "formatPercent's sign", shown);

    const QString number = percent.chopped(1);
    const auto back = reference::read(number);
    reference::require(back.has_value(), "the percent reads as a number", shown);
    std::string hundredths = back->whole + back->fraction + std::string(2 - back->fraction.size(), '0');
    hundredths.erase(0, hundredths.find_first_not_of('0'));
    const std::string count = std::to_string(c.tenThousandths < 0 ? 0 - quint64(c.tenThousandths)
                                                                   : quint64(c.tenThousandths));
    reference::require(hundredths == (count == "0" ? "" : count), "the percent reads back exactly", shown);

    QString digits = number;
    digits.remove(u'.');
    reference::require(text::toInt64(digits) == c.tenThousandths, "toInt64 reads the digits back", shown);
    return 0;
}
