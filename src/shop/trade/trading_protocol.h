// The messages of a trade between two players.
#pragma once

namespace trading {

enum MessageId {
    kAsked = 1121,
    kAgreed = 673,
    kRefused = 674,
    kPutIn = 675,
    kTakenBack = 677,
    kCancelled = 681,
    kPartnerPutIn = 682,
    kPartnerTookBack = 683,
    kCompleted = 687,
    kMoneyRefused = 689,
    kMoneyOffered = 690,
    kPartnerMoney = 691,
    kStepFailed = 718,
    kLocked = 719,
    kPartnerConfirmed = 720,
};

enum RequestId {
    kAnswer = 1025,
    kPutInRequest = 1026,
    kTakeBackRequest = 1027,
    kCancelRequest = 1028,
    kMoneyRequest = 1029,
    kLockRequest = 1030,
    // Goes out just before every refusal.
    kBeforeRefusal = 5272,
};

// The Recog of an answer (1025) and of a lock (1030).
enum Answer { kAsk = 1, kAccept = 2, kRefuse = 3 };
enum LockStep { kLock = 1, kConfirm = 2 };

inline constexpr int kLongestBody = 20459;
// The partner's name travels in a field of this size when the wait runs out.
inline constexpr int kNameField = 512;
inline constexpr int kAcceptSeconds = 15;
inline constexpr int kPromptSeconds = 20;
// The notice centre's counter of trade requests.
inline constexpr int kTradeNotice = 4;

}  // namespace trading
