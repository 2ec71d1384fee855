/*
 * Supplies the wording for payment through a mobile carrier. Each function unscrambles its own
 * literal through CMCryptoUtil::decrypt whenever it is called and returns the text by value;
 * nothing is cached here.
 */
#include "ui/TopUpWords.h"

#include "core/session/model/Carrier.h"
#include "ui/kit/CMCryptoUtil.h"

namespace pelvaro::topUpWords {

// A carrier without a case of its own falls to the default, so adding a fourth one needs a case
// here, or it goes by the third one's name.
std::string carrierName(std::int8_t code) {
    switch (code) {
        case carrier::kMobi: return CMCryptoUtil::decrypt("D2gcLBMfazI7C2dn");          // Sao Mai
        case carrier::kVina: return CMCryptoUtil::decrypt("CRUdbTFobzQTHzAyLyscMA==");  // Hồng Hạc
        default: return CMCryptoUtil::decrypt("DBIQNhMcMjI4Nz1n");                      // Tre Xanh
    }
}

std::string scratchCard() {
    return CMCryptoUtil::decrypt("Ph0wMi8oKT0DYhU9OC1nZw==");
}

// A literal of its own, apart from scratchCard(): a change of wording has to be made in both.
std::string scratchCardTitle() {
    return CMCryptoUtil::decrypt("DB0wMi8oKT0DYhU9OC1nZw==");
}

std::string cardTopUp() {
    return CMCryptoUtil::decrypt("OC8dbDUCGz0+HTAyLygpZw==");
}

std::string textMessage() {
    return CMCryptoUtil::decrypt("Ph02LxMdbzVuOCssOD1nZw==");
}

std::string textMessageTitle() {
    return CMCryptoUtil::decrypt("DB02LxMdbzVuOCssOD1nZw==");
}

std::string messageTopUp() {
    return CMCryptoUtil::decrypt("OC8dbDUCGz0+HTQyL24cLxMdFjIvKBwvACMYajsNbj04NzAyLytjLw==");
}

std::string network() {
    return CMCryptoUtil::decrypt("ODcwHjUZGC5uOCsyODc5Zw==");
}

std::string subscriber() {
    return CMCryptoUtil::decrypt("Ph0yay1sNT0DNxws");
}

std::string charge() {
    return CMCryptoUtil::decrypt("C2I7LW44LzgDLWdn");
}

std::string compose() {
    return CMCryptoUtil::decrypt("D2h1Mi8rHC8=");
}

std::string sendTo() {
    return CMCryptoUtil::decrypt("AHEdbSgNMWc=");
}

}  // namespace pelvaro::topUpWords
