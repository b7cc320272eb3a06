// The payment sheet: which pack, what it costs, pay or cancel — sliding up from the bottom as
// the phone's payment sheet does.
#include "app/desktop/HostOverlay.h"
#include "app/desktop/Screens.h"
#include "app/desktop/SheetKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace arcade::desktop {

void BuildPaySheet(engine::GameObject& root, HostOverlay& overlay, int order) {
    // These values stand when the order matches no pack: the sheet still opens, with the order
    // number as the item, the price given as unknown and an empty detail line.
    std::string item = "商品 " + std::to_string(order), price = "价格未知", detail;
    if (const CoinPack* pack = PackForOrder(order)) {
        item = pack->title;
        price = pack->price;
        // A pack that grants no coins gets a thank-you line instead of the promise of immediate
        // delivery.
        detail = pack->coins > 0 ? "购买后立即到账" : "感谢你对开发者的支持";
    } else {
        engine::log::Warn("host: payment order {} is no pack of the shop; shown as it is", order);
    }

    // Centre 470 and height 940 make the sheet span y 0 to 940 at full canvas width, flush with
    // the bottom edge.
    engine::GameObject& sheet = Card(root, "Sheet", {{540, 470}, {1080, 940}}).gameObject();
    Label(sheet, "Title", {{540, 860}, {900, 80}}, "确认付款", 52);
    Label(sheet, "Item", {{540, 750}, {900, 70}}, "口袋街机 · " + item, 44);
    Label(sheet, "Price", {{540, 630}, {900, 120}}, price, 96);
    Label(sheet, "Detail", {{540, 530}, {900, 60}}, detail, 34, colors::kMuted);
    Label(sheet, "Method", {{540, 460}, {900, 60}}, "支付方式：桌面模拟支付", 34, colors::kMuted);
    // The two buttons differ only in the value passed to Replying, which supplies the click
    // handler for each.
    SheetButton(sheet, "HostPayConfirm", {{540, 320}, {900, 130}}, ButtonStyle::Primary, "确认支付",
                overlay.Replying(true));
    SheetButton(sheet, "HostPayCancel", {{540, 160}, {900, 120}}, ButtonStyle::Secondary, "取消",
                overlay.Replying(false));
}

}  // namespace arcade::desktop
