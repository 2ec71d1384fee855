#pragma once

namespace pelvaro {

class BaseScene;
class BufferReader;

/// How any screen answers the server's news of money and purchases.
namespace payments {

/// Changes the logged-in player's money, without redrawing it.
void credit(int amount);

void onStorePurchase(BaseScene& screen, BufferReader& in);
void onCardTopUp(BaseScene& screen, BufferReader& in);
void onCardRefused(BaseScene& screen, BufferReader& in);
void onCardLocked(BaseScene& screen, BufferReader& in);
void onTopUp(BaseScene& screen, BufferReader& in);
void onMoneyCredited(BaseScene& screen, BufferReader& in);
void onLikeBonus(BaseScene& screen);
void onItemOffer(BaseScene& screen, BufferReader& in);
void onItemBought(BaseScene& screen, BufferReader& in);
void onItemRefused(BaseScene& screen, BufferReader& in);

}  // namespace payments
}  // namespace pelvaro
