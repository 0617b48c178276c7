#include "platform/db/oracle/functions/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace oracle {

Decimal Decimal::FromDouble(double v) {
    if (!std::isfinite(v)) throw std::runtime_error("ORA-01426: numeric overflow");
    Decimal d;
    if (v == 0.0) return d;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", v);  // [-]d.dddddddddddddde[+-]xx
    const char* p = buf;
    if (*p == '-') {
        d.negative_ = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits_.push_back(*p);
    d.point_ = std::atoi(p + 1) + 1;
    d.Normalize();
    return d;
}

Decimal Decimal::FromInteger(std::int64_t v) {
    Decimal d;
    d.negative_ = v < 0;
    // Through unsigned so that the smallest int64 keeps its digits.
    std::uint64_t mag = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
    d.digits_ = std::to_string(mag);
    d.point_ = int(d.digits_.size());
    d.Normalize();
    return d;
}

std::optional<Decimal> Decimal::Parse(const QString& text, QChar decimalChar) {
    const QString t = text.trimmed();
    int i = 0;
    Decimal d;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) d.negative_ = t[i++] == u'-';
    bool anyDigit = false, seenPoint = false;
    int intCount = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            d.digits_.push_back(char(c.unicode()));
            anyDigit = true;
            if (!seenPoint) ++intCount;
        } else if (c == decimalChar && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        bool neg = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) neg = t[i++] == u'-';
        if (i >= t.size()) return std::nullopt;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            exponent = exponent * 10 + (t[i].unicode() - '0');
            if (exponent > 400) return std::nullopt;
        }
        if (neg) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;
    d.point_ = intCount + exponent;
    d.Normalize();
    return d;
}

void Decimal::Normalize() {
    std::size_t lead = 0;
    while (lead < digits_.size() && digits_[lead] == '0') ++lead;
    digits_.erase(0, lead);
    point_ -= int(lead);
    while (!digits_.empty() && digits_.back() == '0') digits_.pop_back();
    if (digits_.empty()) {
        negative_ = false;
        point_ = 0;
    }
}

Decimal Decimal::Abs() const {
    Decimal d = *this;
    d.negative_ = false;
    return d;
}

Decimal Decimal::Rounded(int places) const {
    const int keep = point_ + places;
    if (keep >= int(digits_.size())) return *this;
    Decimal d = *this;
    if (keep < 0) return Decimal();
    const bool up = digits_[std::size_t(keep)] >= '5';
    d.digits_.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits_[std::size_t(i)] == '9') d.digits_[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++d.digits_[std::size_t(i)];
        } else {
            d.digits_.insert(d.digits_.begin(), '1');
            ++d.point_;
        }
    }
    d.Normalize();
    return d;
}

Decimal Decimal::Truncated(int places) const {
    const int keep = point_ + places;
    if (keep >= int(digits_.size())) return *this;
    if (keep <= 0) return Decimal();
    Decimal d = *this;
    d.digits_.resize(std::size_t(keep));
    d.Normalize();
    return d;
}

std::string Decimal::IntegerDigits() const {
    if (point_ <= 0) return {};
    std::string s = digits_.substr(0, std::size_t(point_));
    s.append(std::size_t(point_) - s.size(), '0');
    return s;
}

std::string Decimal::FractionDigits(int count) const {
    std::string s;
    for (int i = 0; i < count; ++i) {
        const int idx = point_ + i;
        s.push_back(idx >= 0 && idx < int(digits_.size()) ? digits_[std::size_t(idx)] : '0');
    }
    return s;
}

int Decimal::Scale() const { return std::max(0, int(digits_.size()) - point_); }

double Decimal::ToDouble() const {
    if (IsZero()) return 0.0;
    const std::string text = (negative_ ? "-0." : "0.") + digits_ + "e" + std::to_string(point_);
    return std::strtod(text.c_str(), nullptr);
}

QString Decimal::ToText(QChar decimalChar) const {
    if (IsZero()) return QStringLiteral("0");
    QString out = Negative() ? QStringLiteral("-") : QString();
    if (point_ > 40 || point_ < -40) {
        // Beyond 40 digits Oracle switches to scientific notation.
        out += QChar(digits_[0]);
        if (digits_.size() > 1) out += decimalChar + QString::fromStdString(digits_.substr(1));
        const int e = point_ - 1;
        return out + (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + QStringLiteral("%1").arg(std::abs(e), 2, 10, QChar(u'0'));
    }
    out += QString::fromStdString(IntegerDigits());
    const int scale = Scale();
    if (scale > 0) out += decimalChar + QString::fromStdString(FractionDigits(scale));
    return out;
}

}  // namespace oracle
