#pragma once

// What an announcement says: a new order reached the kitchen, or a dish passed its first timeout.
enum class VoicePlayOrderType { newOrder, timeOut };
