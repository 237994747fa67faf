#pragma once

// What an announcement says: a new order reached the kitchen, a dish passed its first timeout, or an order
// is ready for its guest (the pickup board's chime).
enum class VoicePlayOrderType { newOrder, timeOut, orderReady };
