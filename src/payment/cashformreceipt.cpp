#include "payment/cashform.h"

namespace tillora::payment {

// The paid receipt is not printed yet: the payment goes on as if it had been.
bool cashform::printbill() {
    if (cardflow) cardslipprinted = true;
    return true;
}

}  // namespace tillora::payment
