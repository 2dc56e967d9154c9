#pragma once

// What an information popup tells; picks its picture and message.
enum class InformationType { UpdateRequired = 0, AdsNotReady = 1, PleaseWait = 2, NoConnection = 3 };
