<?php
// Creates a Stripe Checkout session for the shop buttons of the pages in this
// folder and answers {"url": ...} or {"error": ...} as JSON.
//
// The secret key is never stored in this file. It is read from the server's
// environment variable STRIPE_SECRET_KEY or, when that is not set, from the
// file stripe-secret.php in the folder ABOVE the web root (next to the
// folder that holds the site, where no visitor can fetch it), written as:
//    <?php return 'sk_live_...';
// Only the prices listed below (the price ids of the site's buttons) can be
// bought, and the visitor is only ever sent back to addresses of this site.
header('Content-Type: application/json');

$allowed_prices = array();
$stripe_api = 'https://api.stripe.com/v1/checkout/sessions';

function checkoutFail($message)
{
   echo json_encode(array('error' => $message));
   exit;
}

function checkoutSecretKey()
{
   $key = getenv('STRIPE_SECRET_KEY');
   if (is_string($key) && $key !== '')
   {
      return $key;
   }
   if (!empty($_SERVER['DOCUMENT_ROOT']))
   {
      $file = dirname(rtrim($_SERVER['DOCUMENT_ROOT'], '/\\')) . '/stripe-secret.php';
      if (is_file($file))
      {
         $key = include $file;
         if (is_string($key))
         {
            return trim($key);
         }
      }
   }
   return '';
}

// The address as an absolute address of this site, or null when it leads
// anywhere else. Relative addresses are taken relative to this script.
function checkoutSiteUrl($url)
{
   $https = !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off';
   $host = isset($_SERVER['HTTP_HOST']) ? $_SERVER['HTTP_HOST'] : '';
   if ($host === '' || !preg_match('/^[A-Za-z0-9.\-]+(:[0-9]+)?$/', $host))
   {
      return null;
   }
   $origin = ($https ? 'https' : 'http') . '://' . $host;
   if (!is_string($url) || $url === '' || preg_match('/[\x00-\x20\\\\]/', $url))
   {
      return null;
   }
   if (preg_match('#^[A-Za-z][A-Za-z0-9+.\-]*:#', $url))
   {
      $parts = parse_url($url);
      if ($parts === false || !isset($parts['scheme'], $parts['host']))
      {
         return null;
      }
      $scheme = strtolower($parts['scheme']);
      $target = $scheme . '://' . strtolower($parts['host']) . (isset($parts['port']) ? ':' . $parts['port'] : '');
      if (($scheme !== 'http' && $scheme !== 'https') || $target !== strtolower($origin))
      {
         return null;
      }
      return $url;
   }
   if (substr($url, 0, 2) === '//')
   {
      return null;
   }
   if ($url[0] === '/')
   {
      return $origin . $url;
   }
   $script = isset($_SERVER['SCRIPT_NAME']) ? $_SERVER['SCRIPT_NAME'] : '/';
   $folder = rtrim(str_replace('\\', '/', dirname($script)), '/');
   return $origin . $folder . '/' . $url;
}

$input = json_decode(file_get_contents('php://input'), true);
if (!is_array($input))
{
   checkoutFail('Invalid input data');
}
$secret_key = checkoutSecretKey();
if ($secret_key === '')
{
   checkoutFail('Please configure your Stripe Secret Key: set STRIPE_SECRET_KEY on the server or place stripe-secret.php above the web root (see stripe-checkout.php)');
}
$line_items = isset($input['lineItems']) && is_array($input['lineItems']) ? $input['lineItems'] : array();
if (count($line_items) == 0)
{
   checkoutFail('No line items provided');
}
$mode = isset($input['mode']) && is_string($input['mode']) && $input['mode'] !== '' ? $input['mode'] : 'payment';
if ($mode !== 'payment' && $mode !== 'subscription')
{
   checkoutFail('Invalid input data');
}
$success_url = checkoutSiteUrl(isset($input['successUrl']) ? $input['successUrl'] : '');
$cancel_url = checkoutSiteUrl(isset($input['cancelUrl']) ? $input['cancelUrl'] : '');
if ($success_url === null || $cancel_url === null)
{
   checkoutFail('Invalid return address');
}
$fields = array(
   'mode' => $mode,
   'success_url' => $success_url,
   'cancel_url' => $cancel_url,
   'payment_method_types[0]' => 'card'
);
$i = 0;
foreach ($line_items as $item)
{
   if (!is_array($item))
   {
      checkoutFail('Invalid input data');
   }
   $price = isset($item['price']) ? $item['price'] : (isset($item['priceId']) ? $item['priceId'] : '');
   if (!is_string($price) || !in_array($price, $allowed_prices, true))
   {
      checkoutFail('Unknown price');
   }
   $quantity = isset($item['quantity']) ? $item['quantity'] : 1;
   if (is_string($quantity) && ctype_digit($quantity))
   {
      $quantity = (int)$quantity;
   }
   if (!is_int($quantity) || $quantity < 1 || $quantity > 999)
   {
      checkoutFail('Invalid quantity');
   }
   $fields['line_items[' . $i . '][price]'] = $price;
   $fields['line_items[' . $i . '][quantity]'] = $quantity;
   $i++;
}
if (!function_exists('curl_init'))
{
   checkoutFail('cURL error');
}
$ch = curl_init($stripe_api);
curl_setopt($ch, CURLOPT_RETURNTRANSFER, true);
curl_setopt($ch, CURLOPT_POST, true);
curl_setopt($ch, CURLOPT_POSTFIELDS, http_build_query($fields));
curl_setopt($ch, CURLOPT_USERPWD, $secret_key . ':');
$response = curl_exec($ch);
if ($response === false)
{
   curl_close($ch);
   checkoutFail('cURL error');
}
$status = curl_getinfo($ch, CURLINFO_HTTP_CODE);
curl_close($ch);
$session = json_decode($response, true);
if ($status == 200 && is_array($session) && isset($session['url']))
{
   echo json_encode(array('url' => $session['url']));
}
else
{
   $message = is_array($session) && isset($session['error']['message']) ? $session['error']['message'] : 'Stripe API error';
   echo json_encode(array('error' => $message));
}
