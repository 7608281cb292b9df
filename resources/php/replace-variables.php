<?php
// Fills "$" + field name placeholders of a mail or success-page template with
// the posted values of the form's declared fields ($fields, or the global
// $form_fields that the form's script declares), and "$ipaddress" with the
// visitor's address as the server sees it. Posted fields that the form does
// not declare are never substituted, and no posted value can stand in for
// the address. Values are HTML-escaped unless $asHtml is false (plain-text
// subjects). The template is scanned once: text that a value brings in is
// not replaced again, and a longer name wins over a shorter one it begins
// with ("$name2" before "$name").
function replaceVariables($code, $fields = null, $asHtml = true)
{
   if ($fields === null)
   {
      $fields = (isset($GLOBALS['form_fields']) && is_array($GLOBALS['form_fields'])) ? $GLOBALS['form_fields'] : array();
   }
   $replacements = array();
   foreach ($fields as $key)
   {
      if (!is_string($key) || !preg_match('/^[A-Za-z0-9_\-]+$/', $key) || strcasecmp($key, 'ipaddress') == 0)
      {
         continue;
      }
      $value = isset($_POST[$key]) ? $_POST[$key] : '';
      if (is_array($value))
      {
         $value = implode(",", array_filter($value, 'is_scalar'));
      }
      $value = (string)$value;
      $replacements['$' . $key] = $asHtml ? htmlspecialchars($value, ENT_QUOTES | ENT_SUBSTITUTE) : $value;
   }
   $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
   $replacements['$ipaddress'] = $asHtml ? htmlspecialchars($address, ENT_QUOTES | ENT_SUBSTITUTE) : $address;
   return strtr((string)$code, $replacements);
}
