#pragma once

// How a credit of gold or wood meets the city's caps. What is earned stops at them; what the player has paid for, in
// diamonds or money, arrives whole and may pass them. No credit lowers a balance that lies above its cap.
enum class Credit { Earned, Bought };
