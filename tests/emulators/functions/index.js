// Stand-ins for the backend's eight callable functions, run by the service's functions emulator. Each deciphers its
// argument, checks the caller's token and the argument's keys, and answers in an envelope as the real ones do.
"use strict";

const crypto = require("crypto");
const { initializeApp } = require("firebase-admin/app");
const { getAuth } = require("firebase-admin/auth");
const { onCall, HttpsError } = require("firebase-functions/v2/https");

initializeApp();

const passPhrase = process.env.PASS_PHRASE;
const verificationCode = "123456";

// The envelope: Base64 of a 32-byte salt, a 16-byte vector and the AES-256-CBC ciphertext of the text, under a key
// derived from the pass phrase with 1000 rounds of PBKDF2 and HMAC-SHA1.
function keyOf(salt) {
  return crypto.pbkdf2Sync(Buffer.from(passPhrase, "utf8"), salt, 1000, 32, "sha1");
}

function seal(text) {
  const salt = crypto.randomBytes(32).map((byte) => byte || 1);
  const vector = crypto.randomBytes(16);
  const cipher = crypto.createCipheriv("aes-256-cbc", keyOf(salt), vector);
  return Buffer.concat([salt, vector, cipher.update(text, "utf8"), cipher.final()]).toString("base64");
}

function open(envelope) {
  try {
    const bytes = Buffer.from(envelope, "base64");
    const decipher = crypto.createDecipheriv("aes-256-cbc", keyOf(bytes.subarray(0, 32)), bytes.subarray(32, 48));
    return JSON.parse(Buffer.concat([decipher.update(bytes.subarray(48)), decipher.final()]).toString("utf8"));
  } catch {
    return null;
  }
}

// The emulator hands a function whatever token came, so the check that the service makes is made here.
async function requireCaller(request) {
  const token = /^Bearer (\S+)$/.exec(request.rawRequest.headers.authorization || "");
  if (!token || !request.auth) throw new HttpsError("unauthenticated", "The caller is not signed in.");
  try {
    const decoded = await getAuth().verifyIdToken(token[1], true);
    if (decoded.uid !== request.auth.uid) throw new Error("The token names another account.");
  } catch (error) {
    throw new HttpsError("unauthenticated", error.message);
  }
}

// The argument's keys, in the order in which the app writes them, and the reply to a sound call.
const functions = {
  startVerification: { keys: ["phone"] },
  finishVerification: {
    keys: ["phone", "sha256", "code"],
    answer: (argument) =>
      argument.code === verificationCode ? { phone: argument.phone } : { result: "WRONG_VERIFICATION_CODE" },
  },
  QR: {
    keys: ["batchCode", "partnerCode", "invitationCode"],
    answer: (argument) => ({ inviterRestaurantCode: argument.partnerCode, inviterRestaurantCityCode: "istanbul" }),
  },
  order: {
    keys: ["order", "orderMini", "price", "orderCount", "cityCode"],
    answer: (argument) => (typeof JSON.parse(argument.order).code === "string" ? {} : { result: "NO_ORDER" }),
  },
  orderStatus: { keys: ["isUser", "partnerCode", "addressCode", "orderCode", "orderStatus", "cancellationReason"] },
  comment: { keys: ["code", "cityCode", "restaurantCode", "foodCode", "title", "description"] },
  complain: { keys: ["code", "orderCode", "partnerCode", "complaint", "userInfo"] },
  delete: { keys: ["sha256"] },
};

// A comment with one of these titles is answered with what the app cannot read.
const malformedReplies = {
  "not an envelope": () => "not an envelope",
  "not a text": () => ({ result: "SUCCESS" }),
  "no result": () => seal(JSON.stringify({ outcome: "SUCCESS" })),
};

for (const [name, { keys, answer }] of Object.entries(functions)) {
  exports[name] = onCall({ region: "europe-west1" }, async (request) => {
    await requireCaller(request);
    const argument = typeof request.data === "string" ? open(request.data) : null;
    if (!argument || JSON.stringify(Object.keys(argument)) !== JSON.stringify(keys))
      return seal(JSON.stringify({ result: "WRONG_ARGUMENTS" }));
    if (Object.hasOwn(malformedReplies, argument.title)) return malformedReplies[argument.title]();
    return seal(JSON.stringify({ result: "SUCCESS", ...(answer ? answer(argument) : {}) }));
  });
}
