#pragma once

#include <cstdint>
#include <string>

/// The words about paying through a mobile carrier. They are stored scrambled.
namespace pelvaro::topUpWords {

/// Any unknown code has the third carrier's name.
std::string carrierName(std::int8_t code);

std::string scratchCard();       ///< "thẻ cào"
std::string scratchCardTitle();  ///< "Thẻ cào"
std::string cardTopUp();         ///< "nạp thẻ"
std::string textMessage();       ///< "tin nhắn"
std::string textMessageTitle();  ///< "Tin nhắn"
std::string messageTopUp();      ///< "nạp tiền bằng tin nhắn"
std::string network();           ///< "nhà mạng"
std::string subscriber();        ///< "thuê bao"
std::string charge();            ///< "Cước"
std::string compose();           ///< "Soạn"
std::string sendTo();            ///< "gửi"

}  // namespace pelvaro::topUpWords
